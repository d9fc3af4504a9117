// Range files: the level records grouped by id range, one AMF 3 record per file.
#include "base/shell_core.h"
#include "base/shell_frames.h"
#include "platform/core/amf3.h"

namespace shell {

void ShellCore::CreateFile(std::size_t index) {
    rangeObjects[index] = Value::record();
    const std::string file = kLevelRanges[index].fileName();
    const auto entry = storage().entry(file);
    if (entry == platform::Storage::Entry::None || entry == platform::Storage::Entry::Folder) {
        (void)storage().createEmpty(file);
        return;
    }
    // An empty file leaves the range empty. One that cannot be taken is moved aside first, and an
    // empty one put in its place; the next store of the range rewrites it.
    Value record = Value::record();
    const auto problem = unreadable(file, entry, record);
    if (!problem) {
        rangeObjects[index] = std::move(record);
        return;
    }
    std::string keptAs;
    if (const std::string why = moveAside(file, keptAs); !why.empty()) {
        rangeHeld_[index] = true;
        heldFiles_.push_back({file, *problem, why});
        return;
    }
    keptAsideRanges_.push_back({file, std::move(keptAs)});
    (void)storage().createEmpty(file);
}

void ShellCore::storeData1(const Value& record) {
    if (!record.isRecord()) {
        return;
    }
    if (const auto index = rangeIndexOf(ssst)) {
        writeRange(*index, record);
    }
    WriteGameData();
}

void ShellCore::writeRange(std::size_t index, const Value& record) {
    Value& range = rangeObjects[index];
    if (!range.isRecord()) {
        range = Value::record();
    }
    levelRecords[ssst] = record;
    range.set(levelRecordName(ssst), record);
    writeRangeFile(index);
}

void ShellCore::writeRangeFile(std::size_t index) {
    const std::string file = kLevelRanges[index].fileName();
    if (!clearOfHeldFile(file, rangeHeld_[index])) {
        return;
    }
    const auto bytes = platform::amf3::encode(rangeObjects[index]);
    if (bytes.ok()) {
        (void)storage().write(file, bytes.value());
    }
}

void ShellCore::adoptMainRecord(const Value& record) {
    if (!record.isRecord()) {
        return;
    }
    sharedobj3 = record;
    restoreNotes_.clear();
    if (!record.present("tcoin")) {
        return;
    }
    restoreSource_ = "the cloud copy's";
    retriveDatas1();
    restoreSource_ = kMainFileSource;
    for (std::size_t index = 0; index < kLevelRanges.size(); ++index) {
        const Value carried = record.get(kLevelRanges[index].objectName());
        if (carried.isRecord() && rangeObjects[index].sameObject(carried)) {
            writeRangeFile(index);
        }
    }
}

void ShellCore::WriteGameData() {
    // Only on the home page and the pages after it.
    if (shellFrame() < kGameSelection || ssst == 0 || completion().present(levelRecordName(ssst))) {
        return;
    }
    // The range object itself, so later stores of the range reach the main record too.
    if (const auto index = rangeIndexOf(ssst); index && sharedobj3.isRecord()) {
        sharedobj3.set(kLevelRanges[*index].objectName(), rangeObjects[*index]);
    }
}

} // namespace shell
