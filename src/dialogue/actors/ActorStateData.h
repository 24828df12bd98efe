/*
 * Holds, as plain data, an actor state and the textures of its brows, eyes and mouth. The fields
 * are filled through the type description and only read afterwards; ConversationActor searches its
 * list of these records by state.
 */
#pragma once

#include "app/api/Pelora.h"
#include "dialogue/api/ActorStateType.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Texture.h"

namespace VEK::Pelora {

/// The face that goes with one state of an actor.
class ActorStateData : public DataAsset {
public:
    static void Describe(Type<ActorStateData>& type) {
        type.Field("_actorState", &ActorStateData::_actorState)
            .Field("_textureBrows", &ActorStateData::_textureBrows)
            .Field("_textureEyes", &ActorStateData::_textureEyes)
            .Field("_textureMouth", &ActorStateData::_textureMouth);
    }

    ActorStateType ActorState() const { return _actorState; }
    const Ref<Texture>& TextureBrows() const { return _textureBrows; }
    const Ref<Texture>& TextureEyes() const { return _textureEyes; }
    const Ref<Texture>& TextureMouth() const { return _textureMouth; }
    // Derived from the enumerator's name, so Happy2 gives the hash of "Happy2". Renaming an
    // enumerator therefore also changes the trigger that is played.
    int AnimationTrigger() const { return AnimatorHash(EnumName(_actorState)); }

private:
    ActorStateType _actorState = ActorStateType::Default;
    Ref<Texture> _textureBrows;
    Ref<Texture> _textureEyes;
    Ref<Texture> _textureMouth;
};

}  // namespace VEK::Pelora
