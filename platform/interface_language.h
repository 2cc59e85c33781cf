#pragma once
// The language of the platform's own texts: the buttons and labels of the
// file and colour choosers and of message boxes.

namespace platform {

enum class InterfaceLanguage { English, German };

// From now on the platform's own texts are in `language`; the program's
// texts are its own business.
void set_interface_language(InterfaceLanguage language);

}  // namespace platform
