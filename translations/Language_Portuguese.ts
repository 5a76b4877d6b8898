<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Calibração do sensor</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Calibração bem-sucedida</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>Conectando ao dispositivo</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>Aguardando a exposição</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>Processando dados</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Calibração concluída</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>O sensor não está conectado</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>Não é necessário parar: o sensor não está em exposição</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>O sensor já foi exposto e está recebendo os dados da imagem</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>Falha ao enviar o comando para parar a exposição</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>Falha ao ligar o sensor</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>Falha ao desligar o sensor</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>Falha ao configurar o sensor</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>Falha ao enviar o comando de exposição</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>Falha ao criar a thread interna de recepção dos dados da imagem</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>Falha ao obter a identificação do sensor</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>Tipo de sensor não suportado</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>O módulo de processamento de imagem não está carregado</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>Falha ao carregar o arquivo de calibração</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>O arquivo de calibração não existe</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> Falha ao ativar o modo de baixo consumo do sensor</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>Falha ao inicializar o sensor: arquivo de configuração ausente</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>Falha ao iniciar a thread de detecção do dispositivo</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>Arquivo de calibração não gerado: parâmetro de entrada nulo</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>Arquivo de calibração não gerado: não há arquivos RAW ou eles não abrem</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>Arquivo de calibração não gerado: erro do algoritmo</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>Falha ao definir o modo de calibração!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>Dispositivo não encontrado!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>Dispositivo desconectado!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>Outro erro</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>Medição de comprimento</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Medição de ângulo</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Anotação de texto</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Anotação retangular</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Anotação circular</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>Selecione a ferramenta cuja cor deseja alterar</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  Tem certeza de que deseja excluir o paciente [</translation>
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
        <translation>Dente : </translation>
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
        <translation>O arquivo de calibração é inválido, faça a calibração!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>Comprimento medido:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Calibração de comprimento</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>Sem dados de calibração </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>Calibração concluída </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>Comprimento não medido </translation>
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
        <translation>Telefone da clínica</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>Endereço da clínica</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>Clínica:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>Telefone da clínica:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Dados da clínica</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Sem endereço</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Sistema de imagem Kavrel</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>Atualizado </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Salvo com sucesso </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Falha ao obter os dados</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Falha ao atualizar</translation>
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
        <translation>Recuperação de senha</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>Quais são os quatro últimos dígitos do seu documento de identidade?</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>Quais são os quatro últimos dígitos do seu celular?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Recuperar senha</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>Responda às duas perguntas!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>Resposta incorreta!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>Seu número de telefone?</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>Muitas tentativas. Tente novamente em 15 minutos!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>Sua nova senha é:</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>Falha ao salvar, tente novamente!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Predefinido %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>Não foi possível ler os textos predefinidos.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>Os dados de pacientes substituídos pela importação estão guardados em: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>Importação de dados de pacientes não concluída</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>A última importação de dados de pacientes foi interrompida.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>Não foi possível restaurar todos os dados anteriores.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Entre em contato com o suporte técnico. O programa será fechado.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>A última importação de dados de pacientes falhou.</translation>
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
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>Esqueci a senha?</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>Senha incorreta!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>O usuário não existe, faça o cadastro!</translation>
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
        <translation>Nº,,Nome,Telefone,Data,Excluir</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Gestão de pacientes</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   Hoje</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   Esta semana</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   Este mês</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   Todos</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   Pacientes com estrela</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Falha ao atualizar</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Salvo com sucesso </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>Importação/exportação de dados dos pacientes em andamento, aguarde!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>Selecionar dados de pacientes</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>Não há dados de pacientes!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>Exportando dados de pacientes, não realize nenhuma operação!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>A importação substituirá os dados existentes, prossiga com cuidado!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>Importando dados de pacientes, não realize nenhuma operação!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>Dados de pacientes exportados</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>Falha ao exportar os dados de pacientes, tente novamente!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>Dados de pacientes importados; o programa reinicia em 2 segundos!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>Falha ao importar os dados de pacientes, tente novamente!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Falha ao obter os dados</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>O sensor está em pausa durante a importação: não faça exposições.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>Arquivo ZIP</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>A importação de dados de pacientes falhou.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>O sensor e a gravação de dados estão em pausa, reinicie o programa.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>Falha ao exportar os dados de pacientes: o disco está cheio</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>Falha ao exportar os dados de pacientes: a pasta não permite gravação</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>O registro do paciente foi alterado em outro lugar; recarregado</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>Falha ao exportar os dados de pacientes: o nome deste arquivo de relatório não pode ser guardado no arquivo compactado</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>Não foi possível ler a lista de pacientes.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>O arquivo não é um arquivo ZIP legível ou está danificado.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>O arquivo contém entradas ou links que apontam para fora da pasta de dados.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>O arquivo não contém banco de dados de pacientes; não é um backup dos dados de pacientes.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>O banco de dados de pacientes do arquivo está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>Não há espaço livre suficiente no disco para importar este arquivo.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>Não é possível gravar na pasta de dados de pacientes.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>A importação anterior de dados de pacientes não está resolvida, reinicie primeiro o programa.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>O banco de dados de pacientes do arquivo contém tabelas, visões ou gatilhos que este programa não cria.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>Imprimir relatório</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>Novo relatório</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>Adicionar quadro de imagem</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>Adicionar quadro de texto</translation>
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
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Nº do paciente:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Idade:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>Modelo A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>Modelo B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>Modelo C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Salvar modelo</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>Carregar relatório</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> Nome:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> Idade:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>Salvar o relatório atual?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>Não foi possível ler o relatório</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>Falha ao salvar o modelo</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>Páginas ou caixas demais</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>O arquivo está danificado</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>O arquivo de modelos não pode ser usado; por enquanto são usados os modelos integrados</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>Imagem ausente</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>Estas imagens do relatório não podem ser exibidas:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>Falha ao salvar: uma caixa de texto tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>Falha ao salvar: o relatório é grande demais para ser aberto novamente</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>Falha ao salvar o modelo: o disco está cheio</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>Falha ao salvar: o disco está cheio</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>Falha ao salvar o modelo: a pasta não permite gravação</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>Falha ao salvar: a pasta não permite gravação</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Selecione primeiro um paciente!</translation>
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
        <translation>Nº,  ,Nome,Telefone,Data,Excluir</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>Medição de comprimento</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Medição de ângulo</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Anotação de texto</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Anotação retangular</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Anotação circular</translation>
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
        <translation>Excluir imagem</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>Endodontia</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>Periodontia</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>Coroa</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>Reduzir ruído</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Gestão de pacientes</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>Novo paciente</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>Nº do paciente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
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
        <translation>Feminino</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>Alergias</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Dentista responsável</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Auxiliar</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>Data da primeira consulta:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>Sensor não conectado</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>Permanentes</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>Decíduos</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>Importar imagem</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>Importar imagem</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Manual do usuário</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Atualização do software</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Dados da clínica</translation>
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
        <translation>Calibração do sensor</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>Textos predefinidos</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Calibração de comprimento</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>Feche primeiro a janela de calibração!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>A janela já está aberta!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>Feche primeiro a janela do dispositivo!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>Sem imagens!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Sem endereço</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Sistema de imagem Kavrel</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Selecione primeiro um paciente!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>Sem imagens!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>Falha ao salvar a imagem</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>Imagem salva</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>Imagem exportada!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>Falha ao exportar a imagem!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Excluir esta imagem?</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>Sensor conectado, selecione um dente</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>Transferindo imagem</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>Aguardando a exposição.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>Aguardando a exposição..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>Aguardando a exposição...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>Aguardando a exposição....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>Aguardando a exposição.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>Aguardando a exposição......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>Este idioma já está em uso!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>Idioma alterado. Será aplicado ao reiniciar o programa</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>Falha ao alterar o idioma!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>Nenhum manual encontrado!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>Nº:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>Data do exame:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>Data de nascimento:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>Imagens:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>Dente:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>Diagnóstico:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>Telefone do dentista:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>Dentista:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>Escolha uma cor</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>Imagem não salva: não é possível gravar na pasta de imagens</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>Imagem não salva: o disco está cheio</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>Imagem não salva: o banco de dados não pode ser lido</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>Imagem não salva: a imagem está danificada</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>A imagem original também não pôde ser salva.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>A imagem original foi salva como: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>Imagem muito grande (%1 × %2 pixels); no máximo %3 megapixels são permitidos</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>A imagem está danificada</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>Exposição não recebida a tempo, exponha de novo</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>Falha na exposição, exponha novamente</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>Não foi possível gravar a correção do sensor: a imagem foi salva sem correção</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>Nenhum endereço de atualização do software foi definido</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>O endereço de atualização do software é inválido: apenas endereços https são abertos</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>O paciente desta imagem foi excluído: a imagem não foi arquivada</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>Imagem salva para o paciente no momento da exposição: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>Imagem não salva: nenhuma exposição é aceita durante a importação dos dados dos pacientes</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Arquivos de imagem</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>Imagem JPEG</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>Imagem BMP</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>Imagem não salva: o banco de dados é somente leitura</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>Imagem não salva: o banco de dados está em uso por outro programa</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>Imagem não salva: o banco de dados está danificado</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>Não foi possível abrir o manual do usuário: nenhum programa deste computador abre arquivos PDF. O manual está aqui:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>Imagem não salva: memória insuficiente</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>Memória insuficiente: não concluído</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>Memória insuficiente: não calibrado</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>Passos anteriores libertados para poupar memória</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>O registro do paciente foi alterado em outro lugar; recarregado</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>Imagem não salva: o sensor e a gravação de dados estão em pausa, reinicie o programa</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>Não se sabe de que paciente é esta imagem: a imagem não foi arquivada</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>Lendo a imagem anterior, sensor ainda não está pronto</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>O registro do paciente foi alterado em outro lugar; o que digitou foi mantido</translation>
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
        <translation>Cadastro de usuário</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>As senhas não coincidem!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>Pergunta de segurança 1: quais são os quatro últimos dígitos do seu documento de identidade?</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>Pergunta de segurança 2: quais são os quatro últimos dígitos do seu celular?</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>Cadastro concluído, faça login</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>Complete os dados do cadastro!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>O usuário já existe!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>Falha ao atualizar o banco de dados, tente novamente mais tarde!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>Carregar relatório</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>Lista de relatórios</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>Nome,Data de criação,Data de atualização</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>Nenhum relatório selecionado!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>Algumas pastas antigas de relatórios não puderam ser organizadas; os relatórios delas não são mostrados por enquanto. Uma nova tentativa será feita na próxima inicialização.</translation>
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
        <translation>Arquivo de banco de dados danificado: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>O arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>Uma cópia foi salva em: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Entre em contato com o suporte técnico. O programa será fechado.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Erro de banco de dados</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>Erro de pasta</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>A pasta de imagens não existe: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>Não é possível gravar na pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>O arquivo do banco de dados não existe: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>O programa será fechado.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>O disco está cheio, não é possível gravar na pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>Uma pasta ocupa o lugar do arquivo de bloqueio: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>O disco está cheio, não é possível gravar no banco de dados: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>O banco de dados é somente leitura: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>O banco de dados está em uso por outro programa: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>Feche esse programa e inicie novamente.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Arquivo de banco de dados danificado: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>Não é possível gravar na pasta: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>Não é possível ler o banco de dados: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>O disco está cheio</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>O banco de dados é somente leitura</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>O banco de dados está em uso por outro programa</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>O banco de dados está danificado</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>O banco de dados não pode ser lido</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>Não excluído: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>Não foi possível ler: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>Não é possível gravar nesta pasta</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>O registro não existe mais</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>O banco de dados não manteve o que foi gravado</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>Digite o texto da anotação</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>Anotação de texto</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>Ler novamente</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>Modelo do sensor:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>Modo de disparo:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>Dose de disparo:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>O arquivo não existe, tente novamente! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Salvo com sucesso </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>Importar arquivos de calibração</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>Selecionar arquivos de calibração</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>Falha ao importar o arquivo!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>Arquivos importados, salve as configurações!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>Arquivos de calibração</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>Importando %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>Arquivo grande demais para um arquivo de calibração!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>O arquivo de calibração está danificado e não foi importado!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>A primeira linha do arquivo de calibração termina com caracteres a mais; não foi importado!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>Os ganhos do arquivo de calibração são todos zero; não foi importado!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>O arquivo de calibração tem menos ganhos do que a primeira linha anuncia; não foi importado!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>O arquivo de calibração tem dados a mais depois dos ganhos; não foi importado!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>O arquivo de calibração tem ganhos que não são números; não foi importado!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>O arquivo de calibração tem ganhos fora do intervalo de %1 a %2; não foi importado!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Salvando…</translation>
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
        <translation>Informe o nome:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>Nenhum dado foi informado!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>Alterar dados</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>Informe o nome do dentista responsável:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>Informe o nome do auxiliar:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>Informe o nome da clínica:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>Informe o telefone da clínica:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>Informe o endereço da clínica:</translation>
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
        <translation>Dados do paciente</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Nome:</translation>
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
        <translation>Feminino</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Data de nascimento:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Alergias:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Data da primeira consulta:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Dentista responsável:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Auxiliar:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>Horário da consulta:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Falha ao atualizar</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Salvo com sucesso </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>O registro do paciente foi alterado em outro lugar; recarregado</translation>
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
        <translation>Selecione primeiro um paciente!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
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
        <translation>Novo paciente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefone</translation>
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
        <translation>Feminino</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>Alergias</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Dentista responsável</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Auxiliar</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>Pacientes com estrela</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>Já existe um paciente com o mesmo nome. Deseja criar mesmo assim?</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>Falha ao criar o paciente</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>Paciente criado</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>Falha ao criar o prontuário</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>Prontuário criado</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Não escolhido</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>Escolha o sexo!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>Escolha a data de nascimento!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>Gestão de pacientes</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>Importar dados dos pacientes</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>Exportar dados dos pacientes</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Dados do paciente</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Nº do paciente:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Nome:</translation>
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
        <translation>Feminino</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Data de nascimento:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Alergias:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Dentista responsável:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Auxiliar:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Data da primeira consulta:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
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
        <translation>Salvar o relatório atual?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
