#include "viewer/shell/model_loads.h"

#include "import/open_model.h"
#include "viewer/scene/load_messages.h"
#include "viewer/shell/user_questions.h"

namespace viewer {

void load_model(Program& program, const std::string& file_name, ModelName origin)
{
    importer::OpenRequest request;
    request.named_from_outside = origin == ModelName::from_outside;
    // The shell's own record asks: the model the core hands back is this Program.
    request.load_simplified = [](Model& owner, const importer::ImportMessage& too_large) {
        return ask_load_simplified(static_cast<Program&>(owner), too_large);
    };
    load_model_with_capped_messages(program, file_name, [&request](Model& model, const std::string& name) {
        importer::open_model_file(model, name, request);
    });
}

}  // namespace viewer
