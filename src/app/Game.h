#pragma once

#include <optional>

#include "catalogue/Catalogue.h"
#include "host/Application.h"

namespace app {

/// Primrose Parlour. So far it reads its catalogue and shows its opening picture, to the title tune.
class Game : public host::Application {
public:
    void start() override;
    std::string sceneAlias() const override;

private:
    std::optional<catalogue::Catalogue> m_catalogue;
};

}  // namespace app
