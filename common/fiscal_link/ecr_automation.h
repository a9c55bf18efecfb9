#pragma once
// The command server of the MINI-FP81 family: one text command at a time (the command
// word and its arguments, each followed by ";"), a Boolean answer, the error code of the
// last command and its result text. Chosen by ProgID: "ecrmini.t400" (MINI-FP81,
// MINI-FP54) and "vkg.vkg_" (Viking P-10, P-20).
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace tarvik::fiscal {

class IEcrAutomation {
public:
    virtual ~IEcrAutomation() = default;
    // The command method ("T400me" of ecrmini.t400, "vkg" of vkg.vkg_): true when the
    // device did it.
    virtual bool command(const QString& text) = 0;
    // The error code of the last command, as decimal text.
    virtual QString get_last_error() = 0;
    // The result text of the last command; its fields are separated by ";".
    virtual QString Get_last_result() = 0;
    // Whether the last command reached the device and no well-formed answer came back
    // (lost, cut or garbled): the device may or may not have done it.
    virtual bool answerUnknown() const { return false; }
};

inline const QString kProgIdEcrMini = QStringLiteral("ecrmini.t400");
inline const QString kProgIdVkg = QStringLiteral("vkg.vkg_");

// Creates the server of a ProgID; nothing for a ProgID it does not know.
std::unique_ptr<IEcrAutomation> CreateEcrAutomation(const QString& progId);

// Replaces what CreateEcrAutomation makes (an empty function restores ours).
using EcrAutomationFactory = std::function<std::unique_ptr<IEcrAutomation>(const QString& progId)>;
void setEcrAutomationFactory(EcrAutomationFactory factory);

// How long our server waits for the device's answer to one command.
void setEcrAnswerTimeout(std::chrono::milliseconds timeout);

} // namespace tarvik::fiscal
