/*
 * Turns the words of the command line into workspace settings and the name of a data file. Each
 * word is sorted into switch or file and handled at once, from left to right; the first one
 * refused shows its error above the usage text and ends the reading. Switches applied before that
 * keep their effect on the workspace.
 */
#include "app/CommandLine.h"

#include "link/dialogs/PasswordDialog.h"
#include "model/Numbers.h"
#include "platform/Text.h"
#include "workspace/DataFiles.h"
#include "workspace/Workspace.h"

namespace tl58 {
namespace {

constexpr char kUsage[] = "        KW417 [<datafl>] [-h/?] [-m] [-c<n>] [-l<n>]\n\n"
                          "        <datafl> : Specifies data file to load\n"
                          "        -? or -h: Gets this message\n"
                          "        -m : Specify manufacturer privilege\n"
                          "        -c : Specify COM port to use\n"
                          "        -l : Specify LPT port to use\n\n"
                          "        Press any key";
constexpr char kUsageOnly[] = "";
constexpr char kBadPort[] = "                 ***   Bad COM port   ***\n\n";
constexpr char kBadOption[] = "                  ***   Bad Option   ***\n\n";
constexpr char kSecondFile[] = "       ***  More than one data file specified  ***\n\n";

// "/c2" is a switch; "/fleet/car" and "/car.TLM" are files.
bool IsSwitch(const QString& word) {
    return word.startsWith('-') || (word.startsWith('/') && word.count('/') == 1 && !word.contains('.'));
}

// An access code that is not set admits nobody.
bool AskAccessCode(const char* setting) {
    // The dialog appears even when no code is set, and upper and lower case count as the same.
    const QString code = qEnvironmentVariable(setting);
    const auto typed = CPasswordDialog().Ask();
    return typed && !code.isEmpty() && typed->compare(code, Qt::CaseInsensitive) == 0;
}

Refusal SetPort(const QString& word, int count, int& port) {
    // The number follows the switch directly and counts from 1, while the stored port counts from
    // 0: "-c3" stores 2. With a count of 4, "-c0" and "-c5" are refused and the port stays as it
    // was.
    const int number = LeadingInteger(FromQt(word.mid(2)));
    if (number < 1 || number > count)
        return kBadPort;
    port = number - 1;
    return std::nullopt;
}

Refusal ApplySwitch(const QString& word, Workspace& workspace) {
    // A lone "-" has no letter and becomes '\0', which ends in the default case as a bad option.
    // "-C3" works like "-c3".
    switch (word.size() < 2 ? '\0' : word[1].toLower().toLatin1()) {
    case '?':
    // Help is returned as a refusal too, so that the caller shows the usage text and the program
    // ends.
    case 'h': return kUsageOnly;
    case 'c': return SetPort(word, 4, workspace.MobileConfig.ComPort);
    case 'l': return SetPort(word, 2, workspace.MobileConfig.LptPort);
    // A wrong code or a cancelled dialog is no error: the program goes on without the privilege.
    case 'm': workspace.ManufacturerMode = AskAccessCode("TL58_MANUFACTURER_CODE"); return std::nullopt;
    case 's': workspace.ServiceMode = AskAccessCode("TL58_SERVICE_CODE"); return std::nullopt;
    default: return kBadOption;
    }
}

} // namespace

std::optional<QString> ReadCommandLine(const QStringList& arguments, Workspace& workspace) {
    QString dataFile;
    for (const QString& word : arguments) {
        Refusal error;
        if (IsSwitch(word))
            error = ApplySwitch(word, workspace);
        else if (!dataFile.isEmpty())
            error = kSecondFile;
        else if (!word.isEmpty())
            dataFile = WithSuffix(word, kMobileProfile);

        if (error) {
            workspace.Desk().ShowMessage(ToQt(*error + kUsage));
            return std::nullopt;
        }
    }
    return dataFile;
}

} // namespace tl58
