#pragma once

namespace vantrel::AppConfig {

// A publisher puts its own pages here.
constexpr char AppUrlStore[] = "https://vantrel.example/download";
constexpr char UrlPrivacypolicy[] = "https://vantrel.example/privacy";
constexpr char UrlTerms[] = "https://vantrel.example/terms";
constexpr char LinkFacebook[] = "https://vantrel.example/social/facebook";
constexpr char LinkTwitter[] = "https://vantrel.example/social/twitter";
constexpr char LinkInstagram[] = "https://vantrel.example/social/instagram";
constexpr char LinkTikTok[] = "https://vantrel.example/social/tiktok";

/// The longest message that the support chat takes.
constexpr int SupportInputCharacterLimit = 400;

} // namespace vantrel::AppConfig
