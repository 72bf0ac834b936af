#pragma once
// The interface language: "zh_cn", "zh_tw", "en_us" or "others", chosen once at start-up. Only
// the General page's introduction and basic usage have a second (Chinese) version.
#include <string>

extern std::wstring uiLanguage;
// "\r\n": every help text ends each of its lines with it.
extern const std::wstring helpNewLine;

// The language code for a language identifier: 2052 "zh_cn", 1028 "zh_tw", 1033 "en_us", any
// other "others". The whole identifier counts, so other Chinese and English variants are "others".
std::wstring LanguageCodeFor(int languageId);
// Sets uiLanguage from the user's language; called first of all at start-up.
void ChooseLanguage();
// True when the texts with a Chinese version show it.
bool IsChineseInterface();
