#pragma once

// Every caption and message that differs between the two languages: name, Chinese, English.

// clang-format off
#define VELMORA_UI_TEXT_ENTRIES(X) \
    X(TxtMenuSet, "设置", "System")\
    X(TxtMenuComSet, "端口设置", "COM Set")\
    X(TxtMenuWallSize, "幕墙设置", "Wall Set")\
    X(TxtTitleSet, "标题设置", "Title Set")\
    X(TxtMenuExit, "退出", "Exit")\
    X(TxtMenuVirtualKey, "虚拟键盘", "Virtual Key")\
    X(TxtRoaming, "漫游", "Roaming")\
    X(TxtMenuMode, "用户模式", "UserMode")\
    X(TxtMenuId, "ID控制", "IDControl")\
    X(TxtMenuMatrix, "矩阵设置", "Matrix")\
    X(TxtMenuLanguage, "语言选择", "Language")\
    X(TxtMenuAbout, "关于", "About")\
    X(TxtMenuRandom, "随机数设置", "Random Setting")\
    X(TxtMainPowerFrame, "开关设置", "Power")\
    X(TxtPowerOn, "开机", "PowerOn")\
    X(TxtPowerOff, "关机", "PowerOff")\
    X(TxtMainModeFrame, "模式选择", "Mode")\
    X(TxtMainSingle, "单屏控制", "Single")\
    X(TxtMainGroup, "多屏控制", "Group")\
    X(TxtMainSource, "信号源", "Source")\
    X(TxtContrast, "对比度", "Contrast")\
    X(TxtBrightness, "亮度", "Brighness")\
    X(TxtSaturation, "饱和度", "Saturation")\
    X(TxtHue, "色调", "Hue")\
    X(TxtSharpness, "清晰度", "Sharpness")\
    X(TxtNoiseReduction, "降噪", "3DNR")\
    X(TxtClock, "时钟", "Clock")\
    X(TxtPhase, "相位", "Phase")\
    X(TxtHorPos, "水平位置", "Hor Pos")\
    X(TxtVerPos, "垂直位置", "Ver Pos")\
    X(TxtHor, "水平", "Hor")\
    X(TxtHFrame, "水平框架", "HFrame")\
    X(TxtFrame, "框架结构", "Frame")\
    X(TxtVer, "垂直", "Ver")\
    X(TxtVFrame, "垂直框架", "VFrame")\
    X(TxtBackLight, "背光亮度", "BackLight")\
    X(TxtPhaseAuto, "相位自动调整", "PhaseAuto")\
    X(TxtColorAuto, "色彩自动调整", "ColorAuto")\
    X(TxtAdcButton, "ADC调整", "ADC Adjust")\
    X(TxtPip, "画中画", "PIP")\
    X(TxtSubWindow, "子画面", "SubWindow")\
    X(TxtBorderColor, "边框颜色", "Color")\
    X(TxtSize, "尺寸", "Size")\
    X(TxtSwap, "交换", "Swap")\
    X(TxtWhiteButton, "白平衡调整", "WhiteBalance")\
    X(TxtHDFit, "高清适应", "HD Fit")\
    X(TxtFreeze, "图像冻结", "Freeze")\
    X(TxtReset, "系统复位", "Reset")\
    X(TxtPublic, "公共参数", "Public")\
    X(TxtSystemTab, "系统", "System")\
    X(TxtMainTitle, "Velmora", "Velmora Control System")\
    X(TxtPasswordCaption, "密码设置", "Password")\
    X(TxtColorSelect, "颜色设置", "Color Select")\
    X(TxtComSet, "串口设置", "ComSet")\
    X(TxtWallComSet, "大屏幕串口设置", "Velmora ComSet")\
    X(TxtMatrixUseComOnly, "矩阵使用独立串口", "Matrix Use Com Only")\
    X(TxtAVMatrixUseComOnly, "AV矩阵使用独立串口", "AV Matrix Use Com Only")\
    X(TxtVGAMatrixUseComOnly, "VGA矩阵使用独立串口", "VGA Matrix Use Com Only")\
    X(TxtDVIMatrixUseComOnly, "DVI矩阵使用独立串口", "DVI Matrix Use Com Only")\
    X(TxtHDMIMatrixUseComOnly, "HDMI矩阵使用独立串口", "HDMI Matrix Use Com Only")\
    X(TxtSave, "保存", "Save")\
    X(TxtPortDialogCaption, "串口设置", "COM Port Setup")\
    X(TxtComPort, "端口", "COM port")\
    X(TxtBaud, "波特率", "Baud")\
    X(TxtParity, "奇偶校验", "Parity")\
    X(TxtByteSize, "数据位", "Byte Size")\
    X(TxtStopBits, "停止位", "Stop Bits")\
    X(TxtAdcCaption, "ADC调整", "ADC Adjust")\
    X(TxtWhiteCaption, "白平衡调整", "WhiteBalance")\
    X(TxtDrive, "亮平衡", "Drive")\
    X(TxtCutOff, "暗平衡", "CutOff")\
    X(TxtRed, "红色", "Red")\
    X(TxtGreen, "绿色", "Green")\
    X(TxtBlue, "蓝色", "Blue")\
    X(TxtKeyCaption, "虚拟键盘", "Virtual Key")\
    X(TxtMute, "静音", "Mute")\
    X(TxtKeySource, "信号源", "Source")\
    X(TxtPower, "电源", "Power")\
    X(TxtPicMode, "图像模式", "PicMode")\
    X(TxtSoundMode, "声音模式", "SoundMode")\
    X(TxtMenuButton, "菜单", "Menu")\
    X(TxtINFO, "屏显", "INFO")\
    X(TxtHVLimitOff, "行列控制关", "HVLimit Off")\
    X(TxtHVLimitOn, "行列控制开", "HVLimit On")\
    X(TxtTIME, "定时开关", "TIME")\
    X(TxtIdCaption, "ID控制", "ID Control")\
    X(TxtIdModeSelect, "模式选择", "Mode Select")\
    X(TxtIdSingle, "单一", "Single")\
    X(TxtIdGroup, "范围", "Group")\
    X(TxtIdSource, "通道选择", "Source")\
    X(TxtRoamingControlWindow, "漫游控制", "Roaming Control Window")\
    X(TxtRoamPip, "画中画", "PIP")\
    X(TxtRoamSwap, "交换", "Swap")\
    X(TxtSubWindows, "副画面", "Sub Windows")\
    X(TxtRoamOn, "开漫游", "RoamOn")\
    X(TxtRoamOff, "关漫游", "RoamOff")\
    X(TxtRoamHorPos, "水平位置", "Hor Pos")\
    X(TxtHorSize, "水平尺寸", "Hor Size")\
    X(TxtRoamVerPos, "垂直位置", "Ver Pos")\
    X(TxtVerSize, "垂直尺寸", "Ver Size")\
    X(TxtWallSizeCaption, "幕墙设置", "Wall Unit")\
    X(TxtHorUnitSum, "水平单元数", "Hor unit sum")\
    X(TxtVerUnitSum, "垂直单元数", "Ver unit sum")\
    X(TxtChangeTheTitle, "标题修改", "Change the title")\
    X(TxtPleaseInputTheTitle, "请输入修改后的标题：", "Please input the title:")\
    X(TxtAboutCaption, "关于", "About")\
    X(TxtAboutTitle, "Velmora软件", "Velmora Control System")\
    X(TxtUseCustomColor, "使用自定义颜色", "Use Custom Color")\
    X(TxtRandomCaption, "随机数设置", "Random Setting")\
    X(TxtAddressPower, "地址码开关", "Address Power")\
    X(TxtAddressOn, "开", "Open")\
    X(TxtAddressOff, "关", "Close")\
    X(TxtRandomGenerate, "随机数生成", "Random Generate")\
    X(TxtRandomShow, "随机数显示", "Random Show")\
    X(TxtRandomExit, "退出", "Exit")\
    X(TxtAddressSetting, "地址码设置", "Address Setting")\
    X(TxtRandomNum1, "随机数1", "RandomNum1")\
    X(TxtRandomNum2, "随机数2", "RandomNum2")\
    X(TxtAddressOk, "确定", "OK")\
    X(TxtAddressExit, "退出", "Exit")\
    X(TxtPleaseInputThePassword, "请输入登录密码:", "Please input the password:")\
    X(TxtLogin, "登录", "Login")\
    X(TxtLogout, "退出管理", "Logout")\
    X(TxtChangePassword, "修改密码", "Change PassWord")\
    X(TxtInputTheOldPW, "请输入旧密码:", "Input the old PW:")\
    X(TxtInputTheNewPW, "请输入新密码:", "Input the new PW:")\
    X(TxtInputTheNewPWAgain, "请再次输入新密码:", "Input the new PW again:")\
    X(TxtMatrixCaption, "矩阵设置", "Matrix Setting")\
    X(TxtAvMatrix, "AV矩阵", "AV Matrix")\
    X(TxtVgaMatrix, "VGA矩阵", "VGA Matrix")\
    X(TxtDviMatrix, "DVI矩阵", "DVI Matrix")\
    X(TxtHdmiMatrix, "HDMI矩阵", "HDMI Matrix")\
    X(TxtBrand, "矩阵厂家", "Brand")\
    X(TxtInputTotal, "输入总数", "Input Total")\
    X(TxtAddress, "设备地址", "Address")\
    X(TxtCommDelay, "命令延时", "Comm Delay")\
    X(TxtChangeInputName, "设置矩阵输入名", "Change Input Name")\
    X(TxtMatrixOutputConnection, "矩阵输出连接设置", "Matrix Output Connection")\
    X(TxtProcessorSource, "拼接盒输入通道", "Processor Source")\
    X(TxtMatrixToProcessorConnections, "矩阵与拼接盒连接设置：", "Matrix to Processor Connections:")\
    X(TxtCancelAll, "取消全部连接", "Cancel All")\
    X(TxtOneToOne, "一对一连接", "One to One")\
    X(TxtMatrixOutputCaption, "矩阵输出选择", "Matrix Output Select")\
    X(TxtMatrixOutputLabel, "选择此屏对应的矩阵输出", "Matrix Output Select")\
    X(TxtInputNameCaption, "矩阵输入名设置", "Change Input Name")\
    X(TxtClose, "关闭", "Close")\
    X(TxtInputSource, "输入信号控制", "Input Source")\
    X(TxtMatrixSourceSource, "信号源", "Source")\
    X(TxtMatrixInput, "矩阵输入", "MatrixInput")\
    X(TxtWallDisable, "单屏模式", "Wall Disable")\
    X(TxtMatrixEnable, "使用矩阵", "Matrix Enable")\
    X(TxtModeCaption, "用户模式", "User Mode")\
    X(TxtModeLabel, "选择模式", "Mode Select")\
    X(TxtModeSave, "保存设置", "Save")\
    X(TxtApply, "应用设置", "Apply")\
    X(TxtOk, "确定", "OK")\
    X(TxtCancel, "取消", "Cancel")\
    X(TxtMsgComError, "    端口设置错误，请确认硬件连接正确后再重新设置端口。", "COM Setting error,please check the COM Setting")\
    X(TxtMsgErrorTitle, "错误", "ERROR")\
    X(TxtMsgSelectMode, "请先选择一种方案", "Please select a mode first")\
    X(TxtMsgModeNameUnique, "模式名称重复，请修改后保存", "The mode name should be unique")\
    X(TxtMsgSetMatrixFirst, " 请先设置相应的矩阵类型。", "Please set the Matrix mode first")\
    X(TxtModePrefix, "模式", "Mode")\
    X(TxtMatrixInputPrefix, "矩阵输入", "MatrixInput")\
    X(TxtNoMatrix, "不接矩阵", "Null")\
    X(TxtMatrixOutputPrefix, "矩阵输出", "MatrixOutput")\
    X(TxtMsgPasswordWrong, "密码输入错误，请重试。", "Password input error, please try again.")\
    X(TxtMsgPasswordChanged, "密码修改成功", "Password changing success.")\
    X(TxtMsgPasswordMismatch, "两次密码输入不一致", "Two new passwords are different.")\
    X(TxtMsgPasswordNotChanged, "密码修改失败", "Password changing failed.")
// clang-format on
