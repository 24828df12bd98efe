/*
 * Describes the dialog's image both as the stored field and as a property read through its getter.
 */
#include "tutorial/api/FadeToColorDialog.h"
#include "engine/ui/Image.h"

namespace VEK::Pelora {

void FadeToColorDialog::Describe(Type<FadeToColorDialog>& type) {
    type.Base<AUiViewNew>().Field("_image", &FadeToColorDialog::_image).Property("Image", &FadeToColorDialog::Image);
}

}  // namespace VEK::Pelora
