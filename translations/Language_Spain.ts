<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>Calibración del sensor</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Calibración correcta</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>Conectando con el dispositivo</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>Esperando la exposición</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>Procesando datos</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Calibración completada</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>El sensor no está conectado</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>No es necesario detener: el sensor no está en exposición</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>El sensor ya se expuso y está recibiendo los datos de imagen</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>No se pudo enviar la orden de detener la exposición</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>No se pudo encender el sensor</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>No se pudo apagar el sensor</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>No se pudo configurar el sensor</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>No se pudo enviar la orden de exposición</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>No se pudo crear el hilo de recepción de datos de imagen</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>No se pudo obtener el identificador del sensor</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>Tipo de sensor no compatible</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>El módulo de procesamiento de imagen no está cargado</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>No se pudo cargar el archivo de calibración</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>El archivo de calibración no existe</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> No se pudo activar el modo de bajo consumo del sensor</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>No se pudo inicializar el sensor: falta el archivo de configuración</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>No se pudo iniciar el hilo de detección del dispositivo</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>Archivo de calibración no generado: parámetro de entrada nulo</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>Archivo de calibración no generado: faltan archivos RAW o no se pueden abrir</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>Archivo de calibración no generado: error del algoritmo</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>¡No se pudo establecer el modo de calibración!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>¡Dispositivo no encontrado!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>¡Dispositivo desconectado!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>Otro error</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>Medición de longitud</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Trazo libre</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Anotación de texto</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Anotación rectangular</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Anotación circular</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>Seleccione la herramienta cuyo color desea cambiar</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  ¿Está seguro de que desea eliminar al paciente [</translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation>Diente : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>El archivo de calibración no es válido; ¡realice la calibración!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>Longitud medida:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Calibración de longitud</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>No hay datos de calibración </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>Calibración correcta </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>Longitud no medida </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>Clínica</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>Teléfono de la clínica</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>Dirección de la clínica</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>Clínica:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>Teléfono de la clínica:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Datos de la clínica</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Sin dirección</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Sistema de imagen Kavrel</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>Actualizado </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Guardado </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Error al obtener los datos</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Error al actualizar</translation>
    </message>
</context>
<context>
    <name>Forget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>密码找回</source>
        <translation>Recuperar contraseña</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>¿Cuáles son los últimos cuatro dígitos de su documento de identidad?</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>¿Cuáles son los últimos cuatro dígitos de su teléfono móvil?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Recuperar contraseña</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>¡Responda a ambas preguntas!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>¡Respuesta incorrecta!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>¿Su número de teléfono?</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>Demasiados intentos. ¡Inténtelo de nuevo en 15 minutos!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>Su nueva contraseña es:</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>Textos predefinidos</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>¡Error al guardar, inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Predefinido %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>No se pudieron leer los textos predefinidos.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>Los datos de pacientes reemplazados por la importación se guardan en: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>Importación de datos de pacientes sin terminar</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>La última importación de datos de pacientes se interrumpió.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>No se pudieron restaurar todos los datos anteriores.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Póngase en contacto con el soporte técnico. El programa se cerrará.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>La última importación de datos de pacientes falló.</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>¡El usuario no existe, regístrese!</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>编号,,姓名,电话,时间,删除</source>
        <translation>N.º,,Nombre,Teléfono,Fecha,Eliminar</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Gestión de pacientes</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   Hoy</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   Esta semana</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   Este mes</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   Todos</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   Pacientes destacados</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Guardado </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>Importación/exportación de datos de pacientes en curso; ¡no realice ninguna operación!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>Seleccionar datos de pacientes</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>¡No hay datos de pacientes!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>¡Exportando datos de pacientes, no realice ninguna operación!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>¡La importación sobrescribirá los datos existentes, proceda con cuidado!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>¡Importando datos de pacientes, no realice ninguna operación!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>Datos de pacientes exportados</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>¡Error al exportar los datos de pacientes, inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>Datos de pacientes importados; ¡el programa se reiniciará en 2 segundos!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>¡Error al importar los datos de pacientes, inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Error al obtener los datos</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>El sensor está en pausa durante la importación: no exponga.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>Archivo ZIP</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>La importación de datos de pacientes falló.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>El sensor y el guardado de datos están en pausa, reinicie el programa.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>Error al exportar los datos de pacientes: el disco está lleno</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>Error al exportar los datos de pacientes: la carpeta no admite escritura</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>El registro del paciente se cambió en otro lugar; recargado</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>Error al exportar los datos de pacientes: el nombre de este archivo de informe no se puede guardar en el archivo comprimido</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>No se pudo leer la lista de pacientes.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>El archivo no es un archivo ZIP legible o está dañado.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>El archivo contiene entradas o enlaces que apuntan fuera de la carpeta de datos.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>El archivo no contiene ninguna base de datos de pacientes; no es una copia de seguridad de datos de pacientes.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>La base de datos de pacientes del archivo está dañada o incompleta.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>No hay suficiente espacio libre en el disco para importar este archivo.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>No se puede escribir en la carpeta de datos de pacientes.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>La importación anterior de datos de pacientes no está resuelta, reinicie primero el programa.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>La base de datos de pacientes del archivo contiene tablas, vistas o disparadores que este programa no crea.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>Nuevo informe</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>Añadir cuadro de imagen</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>Añadir cuadro de texto</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>N.º de paciente:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>Plantilla A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>Plantilla B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>Plantilla C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>Cargar informe</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> Nombre:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> Edad:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>¿Guardar el informe actual?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>No se pudo leer el informe</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>No se pudo guardar la plantilla</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>Demasiadas páginas o cuadros</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>El archivo está dañado</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>No se puede usar el archivo de plantillas; por ahora se usan las plantillas integradas</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>Falta la imagen</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>Estas imágenes del informe no se pueden mostrar:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>Error al guardar: un cuadro de texto tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>Error al guardar: el informe es demasiado grande para volver a abrirlo</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>No se pudo guardar la plantilla: el disco está lleno</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>Error al guardar: el disco está lleno</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>No se pudo guardar la plantilla: la carpeta no admite escritura</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>Error al guardar: la carpeta no admite escritura</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>¡Seleccione primero un paciente!</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>编号,  ,姓名,电话,时间,删除</source>
        <translation>N.º,  ,Nombre,Teléfono,Fecha,Eliminar</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>Medición de longitud</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Anotación de texto</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Trazo libre</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Anotación rectangular</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Anotación circular</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>Endodoncia</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>Periodoncia</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Gestión de pacientes</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>N.º de paciente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>Alergias</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Odontólogo responsable</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Asistente dental</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>Fecha de primera visita:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>Sensor no conectado</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>Permanentes</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>Temporales</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Datos de la clínica</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>عربي</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>فارسی</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Pусский</source>
        <translation>Pусский</translation>
    </message>
    <message>
        <source>Tiếng Việt</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>Calibración del sensor</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>Textos predefinidos</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Calibración de longitud</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>¡Cierre primero la ventana de calibración!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>¡La ventana ya está abierta!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>¡Cierre primero la ventana del dispositivo!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>¡Sin imágenes!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Sin dirección</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Sistema de imagen Kavrel</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>¡Seleccione primero un paciente!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>¡Sin imágenes!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>Imagen guardada</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>¡Imagen exportada!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>¡Error al exportar la imagen!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>¿Eliminar esta imagen?</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>Sensor conectado, seleccione un diente</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>Transfiriendo imagen</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>Esperando la exposición.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>Esperando la exposición..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>Esperando la exposición...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>Esperando la exposición....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>Esperando la exposición.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>Esperando la exposición......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>¡Este idioma ya está en uso!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>Idioma cambiado. Se aplicará al reiniciar el programa</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>¡No se pudo cambiar el idioma!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>¡No se encontró ningún manual!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>N.º:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>Fecha del examen:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>Diente:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>Diagnóstico:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>Teléfono del odontólogo:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>Odontólogo:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>Elija un color</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>Imagen no guardada: no se puede escribir en la carpeta de imágenes</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>Imagen no guardada: el disco está lleno</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>Imagen no guardada: no se puede leer la base de datos</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>Imagen no guardada: la imagen está dañada</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>Tampoco se pudo guardar la imagen original.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>La imagen original se guardó como: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>Imagen demasiado grande (%1 × %2 píxeles); se permiten como máximo %3 megapíxeles</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>La imagen está dañada</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>No se detectó la exposición a tiempo, exponga de nuevo</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>Exposición fallida, vuelva a exponer</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>No se pudo escribir la corrección del sensor: la imagen se guardó sin corregir</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>No se ha definido la dirección de actualización del software</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>La dirección de actualización del software no es válida: solo se abren direcciones https</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>El paciente de esta imagen fue eliminado: la imagen no se archivó</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>Imagen guardada para el paciente del momento de la exposición: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>Imagen no guardada: no se aceptan exposiciones mientras se importan los datos de pacientes</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>Imagen JPEG</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>Imagen BMP</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>Imagen no guardada: la base de datos es de solo lectura</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>Imagen no guardada: otro programa está usando la base de datos</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>Imagen no guardada: la base de datos está dañada</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>No se pudo abrir el manual de usuario: ningún programa de este equipo abre archivos PDF. El manual está aquí:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>Imagen no guardada: memoria insuficiente</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>Memoria insuficiente: no realizado</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>Memoria insuficiente: no calibrado</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>Pasos anteriores liberados para ahorrar memoria</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>El registro del paciente se cambió en otro lugar; recargado</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>Imagen no guardada: el sensor y el guardado de datos están en pausa, reinicie el programa</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>No se sabe de qué paciente es esta imagen: la imagen no se archivó</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>Leyendo la imagen anterior, el sensor aún no está listo</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>El registro del paciente se cambió en otro lugar; lo escrito se conserva</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registro de usuario</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>Pregunta de seguridad 1: ¿Cuáles son los últimos cuatro dígitos de su documento de identidad?</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>Pregunta de seguridad 2: ¿Cuáles son los últimos cuatro dígitos de su teléfono móvil?</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>Registro completado, inicie sesión</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>¡Complete los datos de registro!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>¡El usuario ya existe!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>¡Error al actualizar la base de datos, inténtelo más tarde!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>Cargar informe</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>Lista de informes</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>Nombre,Fecha de creación,Fecha de actualización</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>¡Ningún informe seleccionado!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>No se pudieron ordenar algunas carpetas de informes antiguas; sus informes no se muestran por ahora. Se volverá a intentar en el próximo inicio.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>Iniciando…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Archivo de base de datos dañado: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>El archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>Se guardó una copia en: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Póngase en contacto con el soporte técnico. El programa se cerrará.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>Error de carpeta</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>Falta la carpeta de imágenes: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>No se puede escribir en la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>Falta el archivo de la base de datos: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>El programa se cerrará.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>El disco está lleno, no se puede escribir en la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>Una carpeta ocupa el lugar del archivo de bloqueo: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>El disco está lleno, no se puede escribir en la base de datos: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>La base de datos es de solo lectura: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>Otro programa está usando la base de datos: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>Cierre ese programa e inicie de nuevo.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Archivo de base de datos dañado: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>No se puede escribir en la carpeta: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>No se puede leer la base de datos: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>La base de datos es de solo lectura</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>Otro programa está usando la base de datos</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>La base de datos está dañada</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>No se puede leer la base de datos</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>No eliminado: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>No se pudo leer: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>No se puede escribir en esta carpeta</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>El registro ya no existe</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>La base de datos no conservó lo que se escribió</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>Introduzca el texto de la anotación</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>Anotación de texto</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>Volver a leer</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>Modelo de sensor:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>Modo de disparo:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>Dosis de disparo:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>¡El archivo no existe, inténtelo de nuevo! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Guardado </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>Importar archivos de calibración</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>Seleccionar archivos de calibración</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>¡Error al importar el archivo!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>¡Archivos importados, guarde la configuración!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>Archivos de calibración</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>Importando %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>¡Archivo demasiado grande para un archivo de calibración!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>¡El archivo de calibración está dañado y no se importó!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>La primera línea del archivo de calibración termina con caracteres de más; ¡no se importó!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>Las ganancias del archivo de calibración son todas cero; ¡no se importó!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>El archivo de calibración tiene menos ganancias de las que indica su primera línea; ¡no se importó!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>El archivo de calibración tiene datos de más después de las ganancias; ¡no se importó!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>El archivo de calibración tiene ganancias que no son números; ¡no se importó!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>El archivo de calibración tiene ganancias fuera del intervalo de %1 a %2; ¡no se importó!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Guardando…</translation>
    </message>
</context>
<context>
    <name>doctorname</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>请输入姓名：</source>
        <translation>Introduzca el nombre:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>¡No se ha introducido ningún dato!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>Modificar datos</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>Introduzca el nombre del odontólogo responsable:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>Introduzca el nombre del asistente dental:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>Introduzca el nombre de la clínica:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>Introduzca el teléfono de la clínica:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>Introduzca la dirección de la clínica:</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>Editar paciente</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Alergias:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Fecha de primera visita:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Odontólogo responsable:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Asistente dental:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>Hora de la cita:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Guardado </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>El registro del paciente se cambió en otro lugar; recargado</translation>
    </message>
</context>
<context>
    <name>message</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>¡Seleccione primero un paciente!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>new_patient</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>Alergias</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Odontólogo responsable</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Asistente dental</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>Pacientes destacados</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>Ya existe un paciente con el mismo nombre. ¿Desea crearlo de todos modos?</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>No se pudo crear el paciente</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>Paciente creado</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>No se pudo crear la historia clínica</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>Historia clínica creada</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Sin elegir</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>¡Elija el sexo!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>¡Elija la fecha de nacimiento!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>Gestión de pacientes</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>Importar datos de pacientes</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>Exportar datos de pacientes</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>N.º de paciente:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Alergias:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Odontólogo responsable:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Asistente dental:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Fecha de primera visita:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>save_report_dialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>¿Guardar el informe actual?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
