#pragma once
// The texts of the General, Quick Start 1, Quick Start 2 and Help pages. Each call builds a new
// text whose lines end with "\r\n" (the about text's last line has none).
#include <string>

std::wstring GetGeneralIntroText();
std::wstring GetGeneralUsageText();
std::wstring GetQuickStart1Step1Text();
std::wstring GetQuickStart1Step2Text();
std::wstring GetQuickStart1Step3Text();
std::wstring GetQuickStart1ExplanationText();
std::wstring GetQuickStart2Step1Text();
std::wstring GetQuickStart2Step2Text();
std::wstring GetQuickStart2ExplanationText();
std::wstring GetAboutText();
