#pragma once

/// What the game does as the player leaves it, by a pause or a quit. Game calls these in their order.
namespace vantrel::GameExit {

/// Pays the idle cash that the player has not collected, unless they have left for an advertisement or a payment.
void SettleIdleCash();
/// Stamps the player, counts the session and reports it during the first day.
void CountExit();
void RequestPendingRewards();
void SendNotifications();
void SaveAtExit(bool isQuit);
void ReportNotifications();

/// Saves so that, should the game never get to exit, the time away counts from now.
void SaveInCaseOfCrash();
/// Has what a reply of the backend has changed on the disk before the frame that shows it is drawn: while the game is
/// played, every document that has changed; before that, what the reply's own steps saved.
void SaveAfterReply();

} // namespace vantrel::GameExit
