// Column and string commands over the largest copy, each next to the GNU tool that does the same
// job on the same lines (see gnu_pairs.h for what is timed and what cold and warm mean).
#include "corpora.h"
#include "gnu_pairs.h"

namespace {

using vx::bench::CodeCorpus;
using vx::bench::CsvCorpus;

// awk's fields split at runs of non-word characters; empty fields at the edges are skipped.
const char kAwkWords[] =
    "awk -F'[^_a-zA-Z0-9]+' '{s=\"\"; for (i = 1; i <= NF; i++) if ($i != \"\") s = s (s == \"\" ? \"\" : \"  \") $i; "
    "print s}'";

const int kRegistered = vx::bench::RegisterPairs({
    {"BM_Columns/gc_last_field", CsvCorpus, L"vx.gc -c -1/[^,]+/ bench_cols", "awk -F, '{print $NF}'"},
    {"BM_Columns/gc_second_field", CsvCorpus, L"vx.gc 2/[^,]+/ bench_cols", "awk -F, '{print $2}'"},
    {"BM_Columns/gc_every_word", CsvCorpus, L"vx.gc 0@w bench_cols", kAwkWords},
    {"BM_Columns/gac_literal", CsvCorpus, L"vx.gac 3:, bench_cols", "cut -d, -f4-"},
    {"BM_Columns/rc_every_comma", CsvCorpus, L"vx.rc 0:, ;", "sed 's/,/;/g'"},
    {"BM_Strings/gs_digits", CodeCorpus, L"vx.gs /[0-9]+/ bench_strs", "grep -oE '[0-9]+'"},
    {"BM_Strings/gs_builtin_digits", CodeCorpus, L"vx.gs @d bench_strs", "grep -oE '[0-9]+'"},
    {"BM_Strings/gs_words", CodeCorpus, L"vx.gs @w bench_strs", "grep -oE '[_a-zA-Z0-9]+'"},
    {"BM_Strings/rs_digits", CodeCorpus, L"vx.rs /[0-9]+/ N", "sed -E 's/[0-9]+/N/g'"},
    {"BM_Strings/rs_literal", CodeCorpus, L"vx.rs :type kind", "sed 's/type/kind/g'"},
});

}  // namespace
