// What a save costs against the size of the file: a slot written into a file of many
// short lines (a legal file near the size the game reads), as text and to disk.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "store/ini_file_store.h"
#include "store/store_text.h"

namespace varnok::bench {
namespace {

const StoreEntries kRecord = {{"name", "Вася"}, {"str", "5"}, {"hea1", "10"}, {"hea2", "10"},
                              {"heals", "10"},  {"exp", "0"}, {"kill", "0"},  {"money", "1"}};

// Both slots, then `lines` short lines of a key the game does not know.
std::string fileOfShortLines(std::int64_t lines) {
    std::string text =
        "[save1]\nname=Old\nstr=3\nhea1=10\nhea2=10\nheals=10\nexp=0\nkill=0\nmoney=200\n\n[save2]\nname=Other\n";
    for (std::int64_t i = 0; i < lines; ++i) text += "k=\n";
    return text;
}

void SaveIntoText(benchmark::State& state) {
    const StoreText before(fileOfShortLines(state.range(0)));
    for (auto _ : state) {
        StoreText text = before;
        benchmark::DoNotOptimize(text.write("save1", kRecord));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveIntoText)->Arg(10000)->Arg(100000)->Arg(340000)->Unit(benchmark::kMillisecond)->Complexity();

void SaveToDisk(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Varnok.conf"));
    std::ofstream(path.toStdString(), std::ios::binary) << fileOfShortLines(state.range(0));
    IniFileStore store(path);
    for (auto _ : state) {
        if (store.write("save1", kRecord) != StoreOutcome::Done) state.SkipWithError("the save was refused");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveToDisk)->Arg(10000)->Arg(100000)->Arg(340000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace varnok::bench

BENCHMARK_MAIN();
