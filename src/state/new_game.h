// Setting up a new campaign.
#pragma once

namespace velmora {

void ShokiHensuu();

}  // namespace velmora
