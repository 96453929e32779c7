// A developer's door to the ad network's test console.
#pragma once

namespace tombrelle {

class Actor;
class Dispatcher;

// In a development build, shows a small square for three seconds that opens the console when it is tapped.
void offerTestConsole(Actor& menu, Dispatcher& events);

} // namespace tombrelle
