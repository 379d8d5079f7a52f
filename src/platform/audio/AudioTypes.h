// Registers the audio sources, clips and particle emitters that content can name.
#pragma once

namespace platform {

class Engine;

void RegisterAudioTypes(Engine& engine);

} // namespace platform
