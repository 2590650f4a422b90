// The state of the war now running, apart from the campaign's.
#pragma once

namespace velmora {

// Back to "no war in progress": every war field cleared, the campaign's state untouched.
void ClearWarHensuu();

}  // namespace velmora
