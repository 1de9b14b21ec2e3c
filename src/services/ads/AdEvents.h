/*
 * Defines the events that pass from an advertising network to the game, with the arguments they
 * carry. The adapter and the service both inherit the same set, so one pointer to a member names
 * the same event on either side, and the service uses that to repeat them. An event added here
 * reaches the game only if the adapter raises it and the service relays it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "platform/ads/AdImpressionData.h"

namespace vantrel {

struct AdServiceRewardedVideoStateChangedEventArgs {
    bool Available = false;
};

struct AdServiceRewardedVideoImpressionSuccessEventArgs {
    Shared<AdImpressionData> Data; ///< May be empty.
};

// Also the type of the clicked event, so a new field here would appear in both.
struct AdServiceRewardedVideoSuccessEventArgs {
    std::string PlacementName;
};

// Shared by load and show failures of interstitials.
struct AdServiceInterstitialAdLoadFailEventArgs {
    std::string Error;
    std::string Description;
};

using AdServiceRewardedVideoClickedEventArgs = AdServiceRewardedVideoSuccessEventArgs;
using AdServiceInterstitialAdShowFailEventArgs = AdServiceInterstitialAdLoadFailEventArgs;

/// What every advertising network must report. An adapter raises these, and the service raises them again.
struct AdEvents {
    Event<AdServiceRewardedVideoStateChangedEventArgs> OnRewardedVideoStateChangedEvent;
    Event<> OnRewardedVideoOpenedEvent;
    Event<> OnRewardedVideoStartedEvent;
    Event<> OnRewardedVideoEndedEvent;
    Event<> OnRewardedVideoClosedEvent; ///< Watched or not.
    Event<AdServiceRewardedVideoImpressionSuccessEventArgs> OnRewardedVideoImpressionSuccessEvent;
    Event<AdServiceRewardedVideoSuccessEventArgs> OnRewardedVideoSuccessEvent; ///< The reward is earned.
    // Carries no error, unlike the interstitial failures.
    Event<> OnRewardedVideoFailedEvent;
    Event<AdServiceRewardedVideoClickedEventArgs> OnRewardedVideoClickedEvent;

    Event<> OnInterstitialAdReadyEvent;
    Event<AdServiceInterstitialAdLoadFailEventArgs> OnInterstitialAdLoadFailEvent;
    Event<> OnInterstitialAdShowSuccessEvent;
    Event<AdServiceInterstitialAdShowFailEventArgs> OnInterstitialAdShowFailEvent;
    Event<> OnInterstitialAdClickedEvent;
    Event<> OnInterstitialAdOpenedEvent;
    // By the time the service raises this, it has already asked for the next interstitial.
    Event<> OnInterstitialAdClosedEvent;
};

} // namespace vantrel
