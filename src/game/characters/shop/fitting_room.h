#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_controller.h"

namespace QovGameLogic {

/// What the shop and the character creation share: a character on show, whose gender and colours change for free.
/// Each change goes into the current look and the profile record at once; the screen saves it when it is left.
class FittingRoom : public CosmeticController {
public:
    /// At ease rather than ready to play: the weight on one leg, a hand on the hip, the other arm loose.
    static constexpr const char* IdleClip = "Pose_Relaxed";

    /// Keeps the clothes and colours. Each gender comes back with the hair that it last had.
    virtual void ChangeGender();
    /// These two step to the next colour.
    void ChangeSkinColor();
    void ChangeEyeColor();
    void SetSkinColor(int index);
    void SetEyeColor(int index);
    /// Turns the character, by Euler angles.
    static void Turn(Vec3 degrees);

    /// Among the skins of the colour items; -1 for a colour that they lack.
    int currentHeadSkinId = -1, currentBodySkinId = -1, currentEyeSkinId = -1;
    /// Raised on opening, and after each change of the gender or a colour.
    Event<> onLookChanged;

protected:
    void Settings() override;
    /// Builds the shop character, with `UpdateCharacter` or otherwise.
    virtual void PresentCharacter() = 0;
    /// Replaces the shop character with one in the profile record's look.
    static void UpdateCharacter();
    static CosmeticCharacterSettings& Rig();

private:
    void ShowColourChange();
};

} // namespace QovGameLogic
