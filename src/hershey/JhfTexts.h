#pragma once
// The .jhf files of Debian's hershey-fonts-data, compiled in at configure time
// (HersheyFacesData.cpp.in) so that the program reads no font file when it runs: one text per
// face, named after its file. ParseJhf reads them.
extern const char kJhf_futural[], kJhf_futuram[], kJhf_timesr[], kJhf_timesi[], kJhf_timesrb[], kJhf_timesib[],
    kJhf_scripts[], kJhf_gothiceng[], kJhf_rowmans[], kJhf_greeks[], kJhf_cyrillic[];
