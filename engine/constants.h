#pragma once
// Addresses shown in usage footers, the help table, the tray menu and the help page.
namespace vx {
inline constexpr const wchar_t* kWebSite = L"https://vastrode.example";
inline constexpr const wchar_t* kTutorialPage = L"https://vastrode.example/tutorial";
inline constexpr const wchar_t* kDonationPage = L"https://vastrode.example/donate";
inline constexpr const wchar_t* kContactMailbox = L"support@vastrode.example";
}  // namespace vx
