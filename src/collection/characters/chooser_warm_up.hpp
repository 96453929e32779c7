// Reads the characters' pictures and rasterises their texts ahead of time, so that a spinning wheel never waits.
#pragma once

namespace tombrelle {

class Characters;
class Scope;
class Toolkit;

// Takes one character in each frame, which fits behind the splash.
void warmUpChooser(Scope& scope, Toolkit& toolkit, const Characters& characters);

} // namespace tombrelle
