#pragma once

// The media a store keeps its text on, as a table, so that every store test runs on each
// medium that can express it and a medium that drifts fails a test: the window's file,
// the driver's file (the sources the driver built to WebAssembly runs under node), and
// the page's saves, here kept in a file of the test's own so that a test looks at the
// page's text as it looks at a file.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <memory>
#include <ostream>
#include <vector>

#include "store/ini_file_store.h"
#include "store/plain_file.h"
#include "store/plain_file_store.h"
#include "store_files.h"
#include "web/browser_store.h"

namespace varnok::testing {

// The page's storage as a file: what is there is what the page would hand over.
class PageSavesInFile final : public SavesHost {
public:
    explicit PageSavesInFile(const QString& file) : file_(QFile::encodeName(file).toStdString()) {}

    bool lock() override { return true; }
    void unlock() override {}
    Loaded load() override {
        plainfile::Contents now = plainfile::read(AT_FDCWD, file_.c_str());
        switch (now.state) {
        case plainfile::State::Absent: return {Kept::Absent, {}};
        case plainfile::State::Read: return {Kept::Read, std::move(now.bytes)};
        case plainfile::State::Unreadable: break;
        }
        return {Kept::Unreadable, {}};
    }
    Stored store(const std::string& text) override {
        QFile file(QString::fromStdString(file_));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Stored::Refused;
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
                   ? Stored::Done
                   : Stored::Quota;
    }

private:
    std::string file_;
};

// The page's store on that storage, read at once as the files' stores are.
class PageStore final : public SettingsStore {
public:
    explicit PageStore(const QString& file) : saves_(file) { store_.refresh(); }

    using SettingsStore::read;
    std::optional<std::string> read(std::string_view section, std::string_view key) const override {
        return store_.read(section, key);
    }
    StoreOutcome write(std::string_view section, const StoreEntries& entries) override {
        return store_.write(section, entries);
    }
    StoreOutcome remove(std::string_view section, std::string_view key) override { return store_.remove(section, key); }
    bool refresh() override { return store_.refresh(); }

private:
    PageSavesInFile saves_;
    BrowserStore store_{saves_};
};

struct Medium {
    const char* name;
    // A file's own promises: the lock file, links, permission bits, the damaged copy
    // beside it, new files beside it.
    bool isFile;
    std::unique_ptr<SettingsStore> (*open)(const QString& file);
};

inline void PrintTo(const Medium& medium, std::ostream* out) { *out << medium.name; }

inline const Medium kWindowFile{"WindowFile", true, [](const QString& file) -> std::unique_ptr<SettingsStore> {
                                    return std::make_unique<IniFileStore>(file);
                                }};
inline const Medium kDriverFile{"DriverFile", true, [](const QString& file) -> std::unique_ptr<SettingsStore> {
                                    return std::make_unique<PlainFileStore>(QFile::encodeName(file).toStdString());
                                }};
inline const Medium kPageSaves{"PageSaves", false, [](const QString& file) -> std::unique_ptr<SettingsStore> {
                                   return std::make_unique<PageStore>(file);
                               }};

// For INSTANTIATE_TEST_SUITE_P(Media, Suite, ValuesIn(kEveryMedium), mediumName).
inline const std::vector<Medium> kEveryMedium{kWindowFile, kDriverFile, kPageSaves};
inline const std::vector<Medium> kEveryFile{kWindowFile, kDriverFile};

inline std::string mediumName(const ::testing::TestParamInfo<Medium>& info) { return info.param.name; }

// A fresh folder, and the store of the medium under test on a file of it.
class OnMedium : public StoreFolder, public ::testing::WithParamInterface<Medium> {
protected:
    std::unique_ptr<SettingsStore> open(const QString& file) const { return GetParam().open(file); }
    std::unique_ptr<SettingsStore> open() const { return open(path()); }
};

}  // namespace varnok::testing
