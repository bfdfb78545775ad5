#pragma once

// Registers the advert, privacy and host-bridge components and connects the windows' advert
// requests to the advert manager.
void RegisterHostTypes();
