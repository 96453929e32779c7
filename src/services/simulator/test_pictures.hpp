// Gets the pictures of the simulator's fake ads: from a server when the build names one, else from the resources.
#pragma once

#include "engine/display/actor.hpp"
#include "platform/folders.hpp"
#include "platform/http.hpp"

namespace tombrelle {

class Engine;

struct TestPicture {
    const char* name;    // at the server and among the resources
    const char* savedAs; // in the documents folder
};

struct TestPictures {
    // Puts the picture into a new group on top of the ad, once it has arrived. An ad that has gone by then gets none.
    Group& addTo(Actor& ad, TestPicture picture, Size size) const;

    Engine& engine;
    Http& http;
    const Folders& folders;
    std::string baseAddress; // ends in a slash; may be empty
};

} // namespace tombrelle
