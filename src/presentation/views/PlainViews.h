/*
 * Empty view classes whose type alone lets a request distinguish them.
 */
#pragma once

#include "presentation/api/APlainView.h"

namespace VEK::Pelora {

class SceneTitleView : public APlainView {};

class NewDayDialogView : public APlainView {};

}  // namespace VEK::Pelora
