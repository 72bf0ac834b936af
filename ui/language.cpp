#include "ui/language.h"

#include "platform/qt/desktop_qt.h"

std::wstring uiLanguage = L"others";

void ChooseLanguage() {
  switch (vx::UserDefaultLanguageId()) {
    case 1028:
      uiLanguage = L"zh_tw";
      break;
    case 1033:
      uiLanguage = L"en_us";
      break;
    case 2052:
      uiLanguage = L"zh_cn";
      break;
    default:
      uiLanguage = L"others";
  }
}
