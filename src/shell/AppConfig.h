#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// A publisher puts the addresses of its own pages here. The game shows no button for one that is empty.
struct AppConfig {
    /// The longest message that the support chat takes.
    static constexpr int SupportInputCharacterLimit = 400;

    static AppConfig& Instance() { return App().Store<AppConfig>(); }

    std::string AppUrlStore;
    std::string UrlPrivacypolicy;
    std::string UrlTerms;
    std::string UrlContest;
    std::string LinkFacebook;
    std::string LinkTwitter;
    std::string LinkInstagram;
    std::string LinkTikTok;
};

} // namespace vantrel
