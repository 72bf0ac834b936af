#pragma once
// Texts at the size of the largest copy the host accepts (99,999 lines and the command line make
// 100,000 line feeds, about 20,000,000 characters), with CR LF line ends as the engine gets them.
#include "gnu_pairs.h"

namespace vx::bench {

// Code-like lines of 198 characters: indentation, numbers, "type==N", a quoted name, letters.
const Corpus& CodeCorpus();
// Comma-separated lines of five fields (number, two words, decimal, a phrase of words, a code),
// about 187 characters and 23 words a line.
const Corpus& CsvCorpus();
// Lines of Chinese words and punctuation with a few ASCII numbers, 20 to 100 characters a line.
const Corpus& CjkCorpus();
// Indented code-like lines, about 194 characters a line: runs of spaces or tabs in front, statements
// that begin alike, comments with Chinese words (about 11% of the characters). Many lines share
// their first dozens of characters.
const Corpus& IndentedCodeCorpus();
// A tenth of those lines: sorting ten times as many should cost little more than ten times as much.
const Corpus& CjkTenthCorpus();

}  // namespace vx::bench
