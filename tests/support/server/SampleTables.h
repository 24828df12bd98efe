#pragma once

#include <map>
#include <string>

namespace Testing {

/// The sources in sample/tables, named as the packer names them.
std::map<std::string, std::string> SampleTableSources();

/// A content folder with nothing but those tables, which is all that a server needs. Packed once per process.
const std::string& PackedSampleTables();

}  // namespace Testing
