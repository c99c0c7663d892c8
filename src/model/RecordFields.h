// A file record as a table of the fields it holds, in file order: strings in
// the serialized form, 32-bit integers and doubles little-endian. The same
// table writes and reads a record, so the two can never disagree.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "model/SerializedString.h"

namespace model {

template <typename Record>
using RecordField = std::variant<std::string Record::*, std::int32_t Record::*, double Record::*>;

template <typename Record>
void WriteRecord(ByteWriter& writer, const Record& record,
                 std::span<const RecordField<Record>> fields) {
    for (const RecordField<Record>& field : fields) {
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    WriteSerializedString(writer, value);
                } else {
                    writer.WriteBytes(&value, sizeof value);
                }
            },
            field);
    }
}

// False when the input ended early or held a malformed length; the record is
// then partly filled and must be dropped.
template <typename Record>
bool ReadRecord(ByteReader& reader, Record& record, std::span<const RecordField<Record>> fields) {
    for (const RecordField<Record>& field : fields) {
        const bool ok = std::visit(
            [&](auto member) {
                auto& value = record.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    return ReadSerializedString(reader, value);
                } else {
                    return reader.Read(value);
                }
            },
            field);
        if (!ok) return false;
    }
    return true;
}

}  // namespace model
