#include "corpora.h"

#include <random>
#include <vector>

#include "engine/text.h"

namespace vx::bench {
namespace {

constexpr int kLines = 99'999;

const wchar_t* const kWords[] = {L"customer", L"shipment", L"warehouse", L"quantity", L"priority", L"delivered",
                                 L"returned", L"pending",  L"invoice",   L"address",  L"discount", L"express",
                                 L"standard", L"region",   L"account",   L"product"};

std::wstring CodeLine(int i) {
  constexpr size_t kLineLength = 198;
  std::wstring line = L"  line " + std::to_wstring(100000 + i).substr(1) + L" type==" + std::to_wstring(i % 10) +
                      L" name=\"item" + std::to_wstring(i) + L"\" ";
  for (size_t k = 0; line.size() < kLineLength - 2; ++k) line += static_cast<wchar_t>(L'a' + (i + k) % 26);
  return line + L"  ";
}

std::wstring CodeText() {
  std::wstring text;
  text.reserve(size_t(kLines) * 200);
  for (int i = 0; i < kLines; ++i) text += CodeLine(i) + lineEnd;
  return text;
}

std::wstring CsvText() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> word(0, 15), number(0, 999999), letter(0, 25);
  std::wstring text, line;
  text.reserve(size_t(kLines) * 200);
  for (int i = 0; i < kLines; ++i) {
    line = std::to_wstring(100000 + i) + L',' + kWords[word(random)] + L' ' + kWords[word(random)] + L',' +
           std::to_wstring(number(random)) + L'.' + std::to_wstring(number(random) % 100) + L',';
    for (int n = 0; n < 16; ++n) line += kWords[word(random)] + std::wstring(n < 15 ? L" " : L"");
    line += L',';
    line += static_cast<wchar_t>(L'A' + letter(random));
    line += static_cast<wchar_t>(L'A' + letter(random));
    line += L'-' + std::to_wstring(number(random));
    text += line + lineEnd;
  }
  return text;
}

std::wstring CjkText(int lines) {
  std::mt19937 random(11);
  // A vocabulary of one- to three-character words, used unevenly as words of a language are.
  std::uniform_int_distribution<int> han(0x4E00, 0x9FA5), size(1, 3), count(8, 40);
  std::vector<std::wstring> vocabulary(2000);
  for (auto& w : vocabulary) {
    for (int n = size(random); n > 0; --n) w += static_cast<wchar_t>(han(random));
  }
  std::geometric_distribution<int> rank(0.01);
  const wchar_t* punctuation[] = {L"，", L"。", L"、", L"：", L" "};
  std::uniform_int_distribution<int> mark(0, 9), digits(0, 9999);
  std::wstring text;
  for (int i = 0; i < lines; ++i) {
    for (int n = count(random); n > 0; --n) {
      text += vocabulary[size_t(rank(random)) % vocabulary.size()];
      int m = mark(random);
      if (m < 5) text += punctuation[m];
      if (m == 9) text += std::to_wstring(digits(random));
    }
    text += lineEnd;
  }
  return text;
}

// Lines as an editor shows source code: an indentation of spaces (or tabs, in some files), one of a
// few kinds of statement over a small vocabulary, and a comment in Chinese on many lines.
std::wstring IndentedCodeText() {
  std::mt19937 random(19);
  std::uniform_int_distribution<int> han(0x4E00, 0x9FA5), word(0, 15), number(0, 999), kind(0, 5),
      depth(0, 6), commentChars(8, 50), pad(0, 100);
  std::vector<std::wstring> hanWords(300);
  for (auto& w : hanWords) w = {static_cast<wchar_t>(han(random)), static_cast<wchar_t>(han(random))};
  std::wstring text;
  text.reserve(size_t(kLines) * 200);
  for (int i = 0; i < kLines; ++i) {
    const bool tabs = (i / 5000) % 3 == 2;
    std::wstring line;
    for (int level = depth(random); level > 0; --level) line += tabs ? L"\t" : L"    ";
    const std::wstring a = kWords[word(random)], b = kWords[word(random)], n = std::to_wstring(number(random));
    switch (kind(random)) {
      case 0: line += L"if (" + a + L".get" + b + L"() == " + n + L") {"; break;
      case 1: line += L"return " + a + L"." + b + L"(" + n + L", \"" + a + L"\");"; break;
      case 2: line += L"final String " + a + L"Name = " + b + L".toString(" + n + L");"; break;
      case 3: line += L"this." + a + L" = " + a + L" + " + n + L";"; break;
      case 4: line += L"}"; break;
      default: line += L"log.debug(\"" + a + L" " + b + L" \" + " + n + L");"; break;
    }
    line += L" ";
    for (int k = pad(random); k > 0; k -= 10) line += kWords[word(random)] + std::wstring(L" ");
    if (i % 3 != 0) {
      line += L"// ";
      for (int k = commentChars(random); k > 0; k -= 2) line += hanWords[static_cast<size_t>(han(random)) % 300];
    }
    while (line.size() < 184) line += kWords[word(random)] + std::wstring(L"_") + n + L" ";
    text += line + lineEnd;
  }
  return text;
}

}  // namespace

const Corpus& IndentedCodeCorpus() {
  static const Corpus corpus = MakeCorpus("indented", IndentedCodeText());
  return corpus;
}

const Corpus& CodeCorpus() {
  static const Corpus corpus = MakeCorpus("code", CodeText());
  return corpus;
}

const Corpus& CsvCorpus() {
  static const Corpus corpus = MakeCorpus("csv", CsvText());
  return corpus;
}

const Corpus& CjkCorpus() {
  static const Corpus corpus = MakeCorpus("cjk", CjkText(kLines));
  return corpus;
}

const Corpus& CjkTenthCorpus() {
  static const Corpus corpus = MakeCorpus("cjk-tenth", CjkText(kLines / 10));
  return corpus;
}

}  // namespace vx::bench
