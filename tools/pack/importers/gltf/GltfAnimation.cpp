/*
 * Turns the animations of a glTF file into AnimationClip assets. ImportAnimations makes one clip
 * per animation, and ImportTrack one track per channel, with the path of its node, its key times
 * and its values as flat lists of floats. ReadValues mirrors positions and rotations on the way.
 */
#include "pack/importers/gltf/GltfAnimation.h"

namespace Pack {
namespace {

using namespace Engine;

// Other targets, such as the weights of morph shapes, stop the import with a message.
const char* ChannelName(const GltfFile& file, const std::string& target) {
    if (target == "translation") return "Position";
    if (target == "rotation") return "Rotation";
    if (target == "scale") return "Scale";
    file.Fail("an animation of '" + target + "' is not supported");
}

std::vector<float> ReadValues(const GltfFile& file, int accessor, const std::string& target) {
    std::vector<float> values;
    for (const glm::dvec4& key : file.ReadAccessor(accessor)) {
        // A rotation takes four floats per key and the others three, so 10 keys give 40 or 30
        // values.
        if (target == "rotation") {
            const Quaternion rotation = MirrorRotation(Vector4(key));
            values.insert(values.end(), {rotation.x, rotation.y, rotation.z, rotation.w});
        } else {
            // Scale is taken as it is, since mirroring an axis does not change the size along it.
            const Vector3 vector = target == "translation" ? MirrorVector(key) : Vector3(key);
            values.insert(values.end(), {vector.x, vector.y, vector.z});
        }
    }
    return values;
}

Data ImportTrack(const GltfFile& file, const GltfModel& model, const tinygltf::Animation& animation,
                 const tinygltf::AnimationChannel& channel) {
    const tinygltf::AnimationSampler& sampler = file.At(animation.samplers, channel.sampler, "animation sampler");
    // Splines store two tangents beside each value, which ReadValues would take for keys.
    if (sampler.interpolation == "CUBICSPLINE")
        file.Fail("animation '" + animation.name + "' uses splines; export it with linear keys");
    std::vector<float> times;
    for (const glm::dvec4& time : file.ReadAccessor(sampler.input)) times.push_back(static_cast<float>(time.x));
    return Data::Map({{"path", model.NodePath(channel.target_node)},
                      {"channel", ChannelName(file, channel.target_path)},
                      {"times", Data::Packed(times)},
                      {"values", Data::Packed(ReadValues(file, sampler.output, channel.target_path))},
                      {"stepped", sampler.interpolation == "STEP"}});
}

}  // namespace

void ImportAnimations(const GltfFile& file, const GltfModel& model, Import& import) {
    int number = 0;
    for (const tinygltf::Animation& animation : file.Model().animations) {
        // Named animations count too, so an unnamed one in third place becomes Clip3.
        ++number;
        Data tracks = Data::List();
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            tracks.Append(ImportTrack(file, model, animation, channel));
        import.AddAsset(
            animation.name.empty() ? "Clip" + std::to_string(number) : animation.name, "AnimationClip",
            Data::Map({{"tracks", std::move(tracks)}, {"loop", ExtraFlag(animation.extras, "loop", false)}}));
    }
}

}  // namespace Pack
