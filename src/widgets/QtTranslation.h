#pragma once

// Qt's own dialogs (the save and print dialogs, the question before a file is
// replaced) in Russian, through Qt's translation qtbase_ru: on Windows from
// the folder "translations" beside the program, elsewhere from Qt's.
void LoadQtTranslation();
