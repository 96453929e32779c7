/*
 * Builds SkeletonData from JSON, checking names, numbers and key order on the way. Bones are read
 * first, because slots and tracks look them up by name and keep an index. Faults are thrown as
 * std::invalid_argument from inside the callback given to readJsonFile(). Optional parts are read
 * as empty objects, so their fields fall back to the usual values.
 */
#include "engine/effects/skeleton_reader.hpp"

#include "engine/json_file.hpp"
#include "engine/json_number.hpp"

#include <cmath>

namespace tombrelle {
namespace {

using nlohmann::json;

constexpr double largestNumber = 1e6;

// The member of that name, or an empty object.
const json& part(const json& object, const std::string& name) {
    // Static, because the caller gets a reference that has to outlive the call.
    static const json absent = json::object();
    // find() on an array or a number would just find nothing, and a malformed file would pass for
    // one with the part left out.
    if (!object.is_object())
        throw std::invalid_argument("no object where " + name + " is expected");
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

double number(const json& object, const char* name, double usual) {
    const double value = numberAt<double>(object, name, usual);
    if (std::abs(value) > largestNumber)
        throw std::invalid_argument(std::string(name) + " is out of range");
    return value;
}

Point pointOf(const json& object, double usual) {
    return {number(object, "x", usual), number(object, "y", usual)};
}

SkeletonData::Placement placementOf(const json& object) {
    return {
        pointOf(object, 0), number(object, "rotation", 0), {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
}

// Searches the bones read so far. For a parent this guarantees an earlier index, which
// SkeletonData::pose() relies on.
std::size_t boneIndex(const SkeletonData& data, const std::string& name) {
    const auto bone = std::ranges::find(data.bones, name, &SkeletonData::Bone::name);
    if (bone == data.bones.end())
        throw std::invalid_argument("the bone " + name + " is used before it is listed");
    return bone - data.bones.begin();
}

std::string pictureFileOf(const std::string& attachment) {
    // The name is joined to the skeleton's folder later, so it must not hold a path.
    if (!isPlainFileName(attachment))
        throw std::invalid_argument("an attachment is not a plain file name");
    return attachment + ".png";
}

void readBone(const json& record, SkeletonData& data) {
    SkeletonData::Bone bone{.name = record.at("name").get<std::string>(), .setup = placementOf(record)};
    if (record.contains("parent"))
        bone.parent = boneIndex(data, record.at("parent").get<std::string>());
    // Added after the parent lookup, so a bone cannot become its own parent.
    data.bones.push_back(std::move(bone));
}

void readSlot(const json& record, const json& attachments, SkeletonData& data) {
    // A slot without an attachment shows nothing and is left out.
    if (!record.contains("attachment"))
        return;
    const auto name = record.at("attachment").get<std::string>();
    // With no entry of that name, the picture hangs on the bone unmoved, in its own size.
    const json& attachment = part(attachments, name);
    SkeletonData::Slot slot{.bone = boneIndex(data, record.at("bone").get<std::string>()),
                            .pictureFile = pictureFileOf(name),
                            .placement = placementOf(attachment)};
    // One measure alone is ignored, and the picture's own size holds.
    if (attachment.contains("width") && attachment.contains("height"))
        slot.size = Size{number(attachment, "width", 0), number(attachment, "height", 0)};
    data.slots.push_back(std::move(slot));
}

// Reads one track, and stretches the duration shared by all tracks to its last key.
template <typename Value, typename ValueOf>
void readKeys(const json& records, std::vector<SkeletonData::Key<Value>>& keys, double& duration, ValueOf valueOf) {
    for (const json& record : records) {
        // The file counts in seconds, the animation in milliseconds: 0.5 becomes 500.
        const double time = number(record, "time", 0) * 1000;
        // Equal times may follow each other and make a jump. Going back would break the search in
        // valueAt(), which stops at the first later key.
        if (time < (keys.empty() ? 0 : keys.back().time))
            throw std::invalid_argument("keys go back in time");
        // A missing curve reads as an empty object, which is not equal to "smooth", so the key is
        // linear.
        keys.push_back({time, valueOf(record), part(record, "curve") == "smooth"});
        duration = std::max(duration, time);
    }
}

void readTracks(const json& tracks, SkeletonData::Bone& bone, double& duration) {
    readKeys(part(tracks, "rotate"), bone.rotate, duration, [](const json& key) { return number(key, "angle", 0); });
    readKeys(part(tracks, "translate"), bone.translate, duration, [](const json& key) { return pointOf(key, 0); });
    // Scale multiplies the setup, so a missing axis counts as 1 where translation takes 0.
    readKeys(part(tracks, "scale"), bone.scale, duration, [](const json& key) { return pointOf(key, 1); });
}

} // namespace

SkeletonData readSkeletonData(const std::filesystem::path& file) {
    return readJsonFile(file, [](const json& root) {
        SkeletonData data;
        for (const json& bone : part(root, "bones"))
            readBone(bone, data);
        for (const json& slot : part(root, "slots"))
            readSlot(slot, part(root, "attachments"), data);
        // Only the animation named "animation" is read.
        const json& animation = part(part(root, "animations"), "animation");
        // A track for an unknown bone throws in boneIndex().
        for (const auto& [name, tracks] : part(animation, "bones").items())
            readTracks(tracks, data.bones[boneIndex(data, name)], data.duration);
        return data;
    });
}

} // namespace tombrelle
