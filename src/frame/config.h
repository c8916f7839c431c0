// The PC configuration: paths, the interface box's port, and its file.
#pragma once
#include "platform/types.h"

extern char DATADISK[66];
extern char BACKUPDISK[66];
extern char PLOXDISK[66];
extern char RPTRDISK[66];
extern UINT16 RIB_PORT;
extern SINT16 MODEM_PORT;

int READINSTALLDATA();
int SAVEINSTALLDATA();
void DEFAULTINSTALL(int mode);
void PROGRAMMER_CONFIGURE(int bar);
void SCREEN_COLORS_CONFIGURE(int bar);
void INSTALL_CRITICAL_ERR_HANDLER();
