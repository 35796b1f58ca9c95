/*
 * Defines the global SysSetting object of type Setting.
 */
#include "app/setting.h"

Setting SysSetting;
