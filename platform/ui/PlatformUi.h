#pragma once
// Window helpers of our own in place of the original platform's.
