/*
 * Turns the user's language identifier into a code kept in uiLanguage; until ChooseLanguage has
 * run that string is empty and IsChineseInterface answers false.
 */
#include "ui/language.h"

#include "platform/qt/desktop_qt.h"

std::wstring uiLanguage;
const std::wstring helpNewLine = L"\r\n";

std::wstring LanguageCodeFor(int languageId) {
  switch (languageId) {
    case 2052:
      return L"zh_cn";
    case 1028:
      return L"zh_tw";
    case 1033:
      return L"en_us";
    default:
      return L"others";
  }
}

void ChooseLanguage() { uiLanguage = LanguageCodeFor(vx::UserDefaultLanguageId()); }

bool IsChineseInterface() { return uiLanguage == L"zh_cn"; }
