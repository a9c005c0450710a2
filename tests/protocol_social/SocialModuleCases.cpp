/*
 * Gathers the module cases and walks their vectors for the shared suites. A module added to the
 * list is picked up by all of them.
 */
#include "SocialModuleCases.h"

const std::vector<ModuleCase>& socialModuleCases()
{
    // Built on first use and kept until the program ends, so references to its vectors stay valid.
    static const std::vector<ModuleCase> cases = {
        taskModuleCase(),   chatModuleCase(), friendModuleCase(), vipModuleCase(),
        chargeModuleCase(), mailModuleCase(), rankModuleCase(),   noticeModuleCase(),
    };
    return cases;
}

DecodeVector resultVector(int command, const char* operation,
                          std::function<void(testsupport::CallRecorder*, const char*)> sendRequest)
{
    // The operation doubles as the vector's name. Command 4 gives the bytes 04 07 and the expected
    // int 7.
    return {operation, testsupport::Bytes{static_cast<unsigned char>(command), 0x07}, operation,
            expectValue(7), std::move(sendRequest)};
}

void forEachVector(const std::function<void(const ModuleCase&, const DecodeVector&)>& visit)
{
    for (const ModuleCase& module : socialModuleCases()) {
        for (const DecodeVector& vector : module.vectors) {
            SCOPED_TRACE(std::string(module.name) + ": " + vector.name);
            // A fatal assertion inside the visitor does not end this loop.
            visit(module, vector);
        }
    }
}

void forEachReplyVector(const std::function<void(const ModuleCase&, const DecodeVector&)>& visit)
{
    forEachVector([&visit](const ModuleCase& module, const DecodeVector& vector) {
        if (vector.sendRequest) {
            visit(module, vector);
        }
    });
}
