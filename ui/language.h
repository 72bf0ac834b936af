#pragma once
// The interface language: "zh_cn", "zh_tw", "en_us" or "others", chosen once at start-up.
#include <string>

extern std::wstring uiLanguage;

// Sets uiLanguage from the user's language; called first of all at start-up.
void ChooseLanguage();
