/*
 * Turns the exception in flight into the run time's wording. reportCurrentException sends a
 * PeerFault to the peer message log and any other failure to the error log while the error trap is
 * on. With only resume-next on, the failure is dropped, and with neither switch on it is rethrown.
 */
#include "platform/guard.h"

#include "model/error_log.h"

namespace {

std::string describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::out_of_range&) {
        return "Subscript out of range";
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Application-defined or object-defined error";
    }
}

bool isPeerFault(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PeerFault&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void reportCurrentException(const char* procedureName)
{
    const std::exception_ptr error = std::current_exception();
    if (gbolErrorTrapOn)
        (isPeerFault(error) ? writePeerMessageLine : ErrorHandlerWriteErrorP)(describe(error), procedureName);
    else if (!gbolErrorResumeNextOn)
        std::rethrow_exception(error);
}

void runGuardedSteps(std::initializer_list<GuardedStep> steps)
{
    for (const GuardedStep& step : steps)
        guardP(step.procedureName, step.body);
}
