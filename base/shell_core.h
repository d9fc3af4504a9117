// The shell's state together with its save files: what the main screen is apart from its display.
// MainScreen derives from it, so its members are the main screen's own; it stands alone so that the
// save files can be driven over a storage folder without a stage.
#pragma once

#include "base/level_ranges.h"
#include "base/shell_state.h"
#include "platform/core/storage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr const char* kMainSaveFile = "Quorvex_01.conf";

class ShellCore : public ShellState {
public:
    explicit ShellCore(platform::Storage& storage) : storage_(storage) {}
    virtual ~ShellCore() = default;
    ShellCore(const ShellCore&) = delete;
    ShellCore& operator=(const ShellCore&) = delete;

    // Main save file (base/main_record.cpp).

    // The storage step of "declaration": fresh records, the main save file read and restored, the
    // range files read, and the closing write unless a run has reached the home page before.
    void readSavedState();
    // Wallet into `tcoin`, then the whole main record to the main save file; a failure is ignored.
    void MainStorage();
    // Applies the main record to the fields; run at start and by a cloud restore.
    void retriveDatas1();
    // A main record taken from the cloud copy becomes the main record: applied when it holds a
    // wallet, and the range objects it carries written to their range files, since the next start
    // reads the range objects from those files alone.
    void adoptMainRecord(const Value& record);
    // One save file's value as it is on disk, for the tests of what was saved (the headless runner
    // decodes files itself): undefined when the file is missing, empty or cannot be decoded.
    Value decodedFile(std::string_view name) const;
    // Where a main save file that could not be read as a record (or a link or pipe in its place)
    // was moved aside at start ("" if none).
    const std::string& keptAsideFile() const { return keptAside_; }
    // What the last restore of the main record did not take, and why, for the player to be told:
    // fields of a kind they cannot hold, a wallet below 0.
    const std::vector<std::string>& restoreNotes() const { return restoreNotes_; }
    // The range files that could not be read as records at start, and where each was kept aside.
    struct KeptAside {
        std::string file;
        std::string keptAs;
    };
    const std::vector<KeptAside>& keptAsideRangeFiles() const { return keptAsideRanges_; }
    // The save files that could not be read nor moved aside at start: the run keeps their records in
    // memory and writes nothing over them until they can be moved aside.
    struct Held {
        std::string file;
        std::string unreadable; // why it could not be read
        std::string notMoved;   // why it could not be moved aside
    };
    const std::vector<Held>& heldFiles() const { return heldFiles_; }

    // Range files and level records (base/range_files.cpp).

    // The range object at index of kLevelRanges, read from its range file or empty.
    void CreateFile(std::size_t index);
    // Stores a level's saved game for the current level `ssst`; anything but a record does nothing.
    void storeData1(const Value& record);
    void WriteGameData();

    // New-release banner slot (base/new_release.cpp).
    void CheckPromoNum();

protected:
    // The main screen's current frame number: the restore and the range placing depend on the page.
    virtual int shellFrame() const = 0;
    // Refreshes the coin displays and saves the wallet; the restore ends with it.
    virtual void updateCoins();

    platform::Storage& storage() { return storage_; }
    const platform::Storage& storage() const { return storage_; }

private:
    // Why what holds a save file's name cannot be taken (a link, no regular file, too large, no
    // record), or none: then `record` holds what the file holds (left alone for an empty file).
    std::optional<std::string> unreadable(const std::string& file, platform::Storage::Entry entry,
                                          Value& record) const;
    // Renames the file to the first free `<file>.damagedN`, into keptAs: "" when done, else why not.
    std::string moveAside(const std::string& file, std::string& keptAs);
    // A held file stands in the way of a write until it has been moved aside: true once it is clear.
    bool clearOfHeldFile(const std::string& file, bool& held);
    void restoreIfPresent(const Value& record, std::string_view key);
    // A note on a value the restore did not take, naming the record it came from.
    std::string notTaken(std::string_view key, const Value& v, std::string_view kept) const;
    void writeRange(std::size_t index, const Value& record);
    void writeRangeFile(std::size_t index);

    platform::Storage& storage_;
    std::string keptAside_;
    static constexpr const char* kMainFileSource = "the main save file's";
    // Whose record the restore is taking, in the words of its notes.
    const char* restoreSource_ = kMainFileSource;
    std::vector<std::string> restoreNotes_;
    std::vector<KeptAside> keptAsideRanges_;
    std::vector<Held> heldFiles_;
    bool mainHeld_ = false;
    std::array<bool, kRangeCount> rangeHeld_{};
};

} // namespace shell
