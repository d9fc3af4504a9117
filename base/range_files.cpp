// Range files: the level records grouped by id range, one AMF 3 record per file.
#include "base/shell_core.h"
#include "base/shell_frames.h"
#include "platform/core/amf3.h"

namespace shell {

void ShellCore::CreateFile(std::size_t index) {
    rangeObjects[index] = Value::record();
    const std::string file = kLevelRanges[index].fileName();
    if (!storage().exists(file)) {
        (void)storage().createEmpty(file);
        return;
    }
    // An empty or damaged file leaves the range empty; the next store of the range rewrites it. A
    // damaged one is kept aside first, and emptied so the next start does not keep it again.
    const auto bytes = storage().read(file);
    if (!bytes.ok() || bytes.value().empty()) {
        return;
    }
    auto decoded = platform::amf3::decode(bytes.value());
    if (decoded.ok() && decoded.value().isRecord()) {
        rangeObjects[index] = std::move(decoded).value();
    } else if (std::string kept = keepAside(file, bytes.value()); !kept.empty()) {
        keptAsideRanges_.push_back({file, std::move(kept)});
        (void)storage().createEmpty(file);
    }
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
    const auto bytes = platform::amf3::encode(rangeObjects[index]);
    if (bytes.ok()) {
        (void)storage().write(kLevelRanges[index].fileName(), bytes.value());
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
    retriveDatas1();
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
