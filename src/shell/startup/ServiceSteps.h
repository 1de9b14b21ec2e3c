#pragma once

#include "engine/core/Event.h"
#include "shell/startup/Initializer.h"

// The steps that begin a service or load what is on the device.
namespace vantrel {

class RepositoryManagerBase;

class ServiceInitializer : public Initializer {
protected:
    using Initializer::Initializer;

    /// Goes on at the event's next raise. Call it before starting the work, which may finish at once.
    void InitNextOn(Event<>& event, std::string_view log);
    /// Goes on when the manager has loaded all of its repositories, and fails when it has not.
    void InitNextIfLoaded(const RepositoryManagerBase& manager);
};

/// Opens the log channels that print.
struct LogInitializer final : ServiceInitializer {
    LogInitializer() : ServiceInitializer("LogInitializer") {}
    void Init() override;
    void OnInit() override;
};

/// This platform asks for no permission to track.
struct IOSTrackingPermissionInitializer final : ServiceInitializer {
    IOSTrackingPermissionInitializer() : ServiceInitializer("IOSTrackingPermissionInitializer") {}
    void OnInit() override;
};

/// Sets up the screen and the haptics.
struct AppInitializer final : ServiceInitializer {
    AppInitializer() : ServiceInitializer("AppInitializer") {}
    void OnInit() override;
};

/// Logs in, and goes on whether or not that succeeds.
struct PlayFabInitializer final : ServiceInitializer {
    PlayFabInitializer() : ServiceInitializer("PlayFabInitializer") {}
    void OnInit() override;
};

struct AnalyticServiceInitializer final : ServiceInitializer {
    AnalyticServiceInitializer() : ServiceInitializer("AnalyticServiceInitializer") {}
    void OnInit() override;
};

/// Never waits: advertisements load in the background.
struct AdServiceInitializer final : ServiceInitializer {
    AdServiceInitializer() : ServiceInitializer("AdServiceInitializer") {}
    void OnInit() override;
};

struct ABTestingInitializer final : ServiceInitializer {
    ABTestingInitializer() : ServiceInitializer("ABTestingInitializer") {}
    void OnInit() override;
};

struct ConfigRepositoryInitializer final : ServiceInitializer {
    ConfigRepositoryInitializer() : ServiceInitializer("ConfigRepositoryInitializer") {}
    void OnInit() override;
};

struct RepositoryInitializer final : ServiceInitializer {
    RepositoryInitializer() : ServiceInitializer("RepositoryInitializer") {}
    void OnInit() override;
};

/// Fills the store anew, since its repository is never saved.
struct StoreInitializer final : ServiceInitializer {
    StoreInitializer() : ServiceInitializer("StoreInitializer") {}
    void OnInit() override;
};

struct DataIntegrityInitializer final : ServiceInitializer {
    DataIntegrityInitializer() : ServiceInitializer("DataIntegrityInitializer") {}
    void OnInit() override;
};

struct InitialDataInitializer final : ServiceInitializer {
    InitialDataInitializer() : ServiceInitializer("InitialDataInitializer") {}
    void OnInit() override;
};

struct NotificationServiceInitializer final : ServiceInitializer {
    NotificationServiceInitializer() : ServiceInitializer("NotificationServiceInitializer") {}
    void OnInit() override;
};

struct ResourceInitializer final : ServiceInitializer {
    ResourceInitializer() : ServiceInitializer("ResourceInitializer") {}
    void OnInit() override;
};

} // namespace vantrel
