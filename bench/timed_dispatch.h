#pragma once
// Times the dispatch of one command over a large text, as the command worker runs it; copying the
// text and waiting for the saved array are not timed (use UseManualTime on the benchmark).
#include <benchmark/benchmark.h>

#include <string>

void RunTimedCommand(benchmark::State& state, const std::wstring& input, const std::wstring& command);
