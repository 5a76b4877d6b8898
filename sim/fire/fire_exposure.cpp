// Fires a simulated X-ray exposure at the program running in a folder.
//
//   fire_exposure [--timeout] [folder]     expose (or let the exposure time out)
//   fire_exposure --calibrate-xv [folder]  record the XV sensor's flat frames
//                                          and generate its calibration file
//   fire_exposure --unplug [folder]        pull the sensor's cable
//   fire_exposure --replug [folder]        plug it in again
//   fire_exposure --fail-next-command [folder]
//                                          the sensor's next command fails
//   fire_exposure --fault "LINE" [folder]  any fault of the simulated sensors
//
// The folder is the program's working directory, the current one by default.

#include "ExposureTrigger.h"
#include "FaultScript.h"
#include "XvDetectorApi.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char **argv)
{
    bool timeout = false, calibrate = false;
    std::string folder = ".", fault;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--timeout"))
            timeout = true;
        else if (!std::strcmp(argv[i], "--unplug"))
            fault = "unplug";
        else if (!std::strcmp(argv[i], "--replug"))
            fault = "replug";
        else if (!std::strcmp(argv[i], "--fail-next-command"))
            fault = "fail-next-command";
        else if (!std::strcmp(argv[i], "--fault") && i + 1 < argc)
            fault = argv[++i];
        else if (!std::strcmp(argv[i], "--calibrate-xv"))
            calibrate = true;
        else if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::puts("usage: fire_exposure [--timeout | --calibrate-xv | --unplug | --replug |\n"
                      "                      --fail-next-command | --fault LINE] [working folder]");
            return 0;
        } else
            folder = argv[i];
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "fire_exposure: no folder %s\n", folder.c_str());
        return 2;
    }
    if (!fault.empty()) {
        sim::FaultScript check;
        if (!check.apply(fault)) {
            std::fprintf(stderr, "fire_exposure: unknown fault \"%s\"\n", fault.c_str());
            return 2;
        }
        if (!sim::writeFaultFile(folder, fault)) {
            std::fprintf(stderr, "fire_exposure: cannot write the fault in %s\n", folder.c_str());
            return 1;
        }
        std::printf("fault \"%s\" sent to the sensor in %s\n", fault.c_str(), folder.c_str());
        return 0;
    }
    if (calibrate) {
        std::filesystem::current_path(folder, ec);
        const int frames = xvSimWriteCalibrationFrames("./Calibration/RawFile");
        const int r = frames != 0 ? frames : xvGenerateCalibration("./Calibration/RawFile", "./Calibration");
        if (r != 0) {
            std::fprintf(stderr, "fire_exposure: calibration failed with code %d\n", r);
            return 1;
        }
        std::puts("XV calibration file written to ./Calibration");
        return 0;
    }
    if (!sim::writeTriggerFile(folder, timeout ? sim::Trigger::Timeout : sim::Trigger::Frame)) {
        std::fprintf(stderr, "fire_exposure: cannot write the trigger in %s\n", folder.c_str());
        return 1;
    }
    std::printf("exposure fired in %s\n", folder.c_str());
    return 0;
}
