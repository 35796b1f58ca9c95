/*
 * The single program-wide Setting, starting at the declared member defaults.
 */
#include "settings/setting.h"

Setting SysSetting;
