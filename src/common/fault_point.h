#pragma once

#include <string_view>

namespace kavrel {

// Named points of a save where tests stop the process, to show what the next
// run finds. KAVREL_FAULT="kill:STEP" ends the process with SIGKILL when it
// reaches STEP, "pause:STEP" makes it wait there for 30 seconds. Without the
// variable nothing happens. Steps: "lock" (the save lock taken), "journal"
// (the journal of a save written, its counter not yet stored), "counter"
// (a counter renamed into place), "document" (a document renamed into place;
// "document-2" the second of a save).
void faultPoint(std::string_view step);

}  // namespace kavrel
