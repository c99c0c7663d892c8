#include "model/OutputNames.h"

#include "model/TimeText.h"
#include "platform/Paths.h"

namespace model {

std::string SourceBaseName(std::string_view sourcePath) {
    const std::string_view name = platform::FileNamePart(sourcePath);
    const std::string_view base = StripExtension(name);
    return std::string(base.empty() ? name : base);
}

std::string MakeOutputName(std::string base, std::string_view folder, std::string_view format,
                           const JobList& jobs) {
    std::string prefix(folder);
    if (!platform::EndsWithSeparator(prefix)) prefix += '/';
    const auto candidate = [&] { return prefix + base + "." + std::string(format); };
    for (int i = 0; i < jobs.Count(); ++i) {
        if (jobs.At(i).outputPath == candidate()) base += "_1";
    }
    return candidate();
}

}  // namespace model
