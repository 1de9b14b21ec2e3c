/*
 * Gives tests the means to write a document under its real key, read the built-in one, and load
 * A/B tests apart from the shared repositories.
 */
#pragma once

#include "data/RepositoryManager.h"
#include "data/abtesting/ABTestingRepository.h"
#include "engine/prefs/Preferences.h"
#include "support/game/DataTest.h"

namespace vantrel {

/// For tests that prepare saved documents and then load the real repositories over them.
class StoredDocumentTest : public DataTest {
protected:
    static std::string Key(const std::string& fileName) { return RepositoryDataFileName::CommonPath + fileName; }
    static void Store(const std::string& fileName, const std::string& text) { Prefs().SetString(Key(fileName), text); }
    // Reads the built-in resource, so documents saved in Prefs do not affect the result.
    static Json Template(const std::string& key) {
        return Json::Parse(JsonDataProvider::LoadText(key, ZDataLocation::Resource));
    }

    // Each call builds a separate repository that the caller owns and must keep alive while using
    // it.
    static std::unique_ptr<ABTestingRepository> LoadABTests() {
        auto repository = std::make_unique<ABTestingRepository>();
        repository->SetConfig({.FileName = "ABTesting"});
        repository->Load();
        return repository;
    }
};

} // namespace vantrel
