#include "app/MorvikView1.h"

namespace morvik {

int CMorvikView1::DownloadPostcodeFiles()
{
    return 0;
}

}  // namespace morvik
